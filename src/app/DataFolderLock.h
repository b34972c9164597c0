#pragma once
#include <filesystem>
#include <string>

namespace velmora::app {

// One running game per data folder: two would advance each other's level and truncate each
// other's log. Holds an exclusive lock on the folder's lock file while it lives; the system
// drops it when the process ends, however it ends, so a crash leaves nothing to clean up.
class DataFolderLock {
  public:
    explicit DataFolderLock(const std::filesystem::path& dataDir);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Why the lock is not held; empty when it is.
    const std::string& error() const { return error_; }

  private:
    int fd_ = -1;
    std::string error_;
};

}  // namespace velmora::app
