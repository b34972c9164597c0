#pragma once
#include <filesystem>
#include <fstream>

namespace velmora::app {

// Copies every log line into a file while it lives; the file is started afresh each run.
class LogFile {
  public:
    explicit LogFile(const std::filesystem::path& file);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool isOpen() const { return out_.is_open(); }

  private:
    std::ofstream out_;
    int subscription_ = 0;
};

}  // namespace velmora::app
