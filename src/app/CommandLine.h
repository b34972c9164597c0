#pragma once
#include <optional>

#include "app/LaunchOptions.h"

namespace velmora::app {

// The environment's way to the developer's ad test panel ("1" opens it), for launchers that do
// not pass options.
inline constexpr const char* kAdTestPanelVariable = "VELMORA_AD_TEST_PANEL";

struct CommandLineResult {
    std::optional<LaunchOptions> options;  // empty: exit at once with exitStatus
    int exitStatus = 0;
};

// Parses argv. --help and --version print to stdout; a bad option or value prints one error
// line to stderr and yields the usage exit status.
CommandLineResult parseCommandLine(int argc, char** argv);

}  // namespace velmora::app
