#pragma once
#include <optional>

#include "app/LaunchOptions.h"

namespace velmora::app {

struct CommandLineResult {
    std::optional<LaunchOptions> options;  // empty: exit at once with exitStatus
    int exitStatus = 0;
};

// Parses argv. --help and --version print to stdout; a bad option or value prints one error
// line to stderr and yields the usage exit status.
CommandLineResult parseCommandLine(int argc, char** argv);

}  // namespace velmora::app
