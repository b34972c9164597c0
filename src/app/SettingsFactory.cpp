#include "app/SettingsFactory.h"

#include "app/DataFolder.h"
#include "engine/platform/SqliteSettingsStore.h"

namespace velmora::app {

// The player's progress lives in <data-dir>/settings.db; null when no store can be opened.
std::unique_ptr<engine::SettingsStore> openSettingsStore(const std::filesystem::path& dataDir) {
    return engine::SqliteSettingsStore::open(settingsStoreFile(dataDir));
}

}  // namespace velmora::app
