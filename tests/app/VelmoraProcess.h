#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace app_tests {

// A fresh folder under the system temp folder, removed with everything in it afterwards.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

struct ProcessResult {
    int status = -1;  // exit status, or -1 when the process did not exit normally
    std::string out;
    std::string err;
    std::vector<std::string> outLines() const;
    std::vector<std::string> errLines() const;
};

std::string readFile(const std::filesystem::path& file);
std::vector<std::string> splitLines(const std::string& text);

// Runs the built executable with these arguments (no shell), capturing stdout and stderr.
ProcessResult runVelmora(const std::vector<std::string>& args);

}  // namespace app_tests
