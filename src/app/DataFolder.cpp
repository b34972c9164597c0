#include "app/DataFolder.h"

#include <cstdlib>

namespace velmora::app {

std::filesystem::path defaultDataFolder() {
    // The base directory rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "velmora";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "velmora";
    return std::filesystem::path("velmora-data");
}

std::filesystem::path settingsStoreFile(const std::filesystem::path& dataDir) { return dataDir / "settings.db"; }
std::filesystem::path logFilePath(const std::filesystem::path& dataDir) { return dataDir / "velmora.log"; }
std::filesystem::path lockFilePath(const std::filesystem::path& dataDir) { return dataDir / "velmora.lock"; }

std::vector<std::filesystem::path> keptFiles(const std::filesystem::path& dataDir) {
    const std::filesystem::path store = settingsStoreFile(dataDir);
    std::vector<std::filesystem::path> files{store, logFilePath(dataDir), lockFilePath(dataDir)};
    // The store in write-ahead-log mode lives in three files; losing either companion loses writes.
    for (const char* companion : {"-wal", "-shm", "-journal"}) files.emplace_back(store.string() + companion);
    return files;
}

}  // namespace velmora::app
