#include "app/SettingsFactory.h"

#include "engine/platform/MemorySettingsStore.h"

namespace velmora::app {

// Held in memory for now: nothing survives the process until the SQLite store in
// dataDir / "settings.db" is opened here.
std::unique_ptr<engine::SettingsStore> openSettingsStore(const std::filesystem::path&) {
    return std::make_unique<engine::MemorySettingsStore>();
}

}  // namespace velmora::app
