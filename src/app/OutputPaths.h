#pragma once
#include <filesystem>
#include <string>

#include "app/LaunchOptions.h"

namespace velmora::app {

// Whether two paths name one file: the same file reached by another spelling, a link or a hard
// link, or one path not yet created that would become the other.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// An output file (trace, screenshot) that is the settings store, the log, the input or the other
// output would be truncated before the run reads or keeps it. Empty when none is; else the error
// line naming the option and the file.
std::string outputClash(const LaunchOptions& options);

}  // namespace velmora::app
