#include "app/SettingsFactory.h"

#include "engine/platform/SqliteSettingsStore.h"

namespace velmora::app {

// The player's progress lives in <data-dir>/settings.db; null when no store can be opened.
std::unique_ptr<engine::SettingsStore> openSettingsStore(const std::filesystem::path& dataDir) {
    return engine::SqliteSettingsStore::open(dataDir / "settings.db");
}

}  // namespace velmora::app
