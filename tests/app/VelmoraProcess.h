#pragma once
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace app_tests {

using testing_support::TempFolder;

struct ProcessResult {
    int status = -1;  // exit status, or -1 when the process did not exit normally
    std::string out;
    std::string err;
    std::vector<std::string> outLines() const;
    std::vector<std::string> errLines() const;
};

std::string readFile(const std::filesystem::path& file);
std::vector<std::string> splitLines(const std::string& text);
// How many of the lines hold every one of the parts.
int linesWith(const std::vector<std::string>& lines, std::initializer_list<const char*> parts);

// Runs the built executable with these arguments (no shell), capturing stdout and stderr.
ProcessResult runVelmora(const std::vector<std::string>& args);
// The same with another copy of the executable, which reads the assets/ folder beside it.
ProcessResult runVelmoraAt(const std::filesystem::path& binary, const std::vector<std::string>& args);

}  // namespace app_tests
