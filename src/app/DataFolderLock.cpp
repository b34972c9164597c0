/*
 * Takes an exclusive flock on the data folder's lock file in the constructor and gives it up in
 * the destructor. A failure is not thrown: it leaves fd_ at -1 and the reason in error_.
 */
#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/DataFolder.h"

namespace velmora::app {

DataFolderLock::DataFolderLock(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = lockFilePath(dataDir);
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error_ = "cannot open the lock file " + file.string() + ": " + std::strerror(errno);
        return;
    }
    // LOCK_NB makes a second game fail at once instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, as close may change errno.
        const int why = errno;
        ::close(fd);
        error_ = why == EWOULDBLOCK ? "another velmora is already running on the data folder " + dataDir.string() +
                                          "; close it first, or give this one its own --data-dir"
                                    : "cannot lock " + file.string() + ": " + std::strerror(why);
        return;
    }
    // Set only with the lock obtained, so held() can rely on it.
    fd_ = fd;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace velmora::app
