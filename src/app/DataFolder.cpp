#include "app/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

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

std::string dataFolderWriteError(const std::filesystem::path& dataDir) {
    // Room for a few of the store's log pages: a disk with less than that fills at the first save.
    constexpr std::size_t kProbeBytes = 64 * 1024;
    const std::filesystem::path probe = dataDir / ".velmora-write-check";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    const std::string bytes(kProbeBytes, '\0');
    std::size_t written = 0;
    int why = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) {
            why = n < 0 ? errno : ENOSPC;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    if (why == 0 && ::fsync(fd) != 0) why = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    return why == 0 ? std::string() : std::strerror(why);
}

std::vector<std::filesystem::path> keptFiles(const std::filesystem::path& dataDir) {
    const std::filesystem::path store = settingsStoreFile(dataDir);
    std::vector<std::filesystem::path> files{store, logFilePath(dataDir), lockFilePath(dataDir)};
    // The store in write-ahead-log mode lives in three files; losing either companion loses writes.
    for (const char* companion : {"-wal", "-shm", "-journal"}) files.emplace_back(store.string() + companion);
    return files;
}

}  // namespace velmora::app
