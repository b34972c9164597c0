#pragma once
#include <string>

namespace velmora::app {

// Exit statuses of the executable; scripts and tests tell a usage mistake from a failed run.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitNoDisplay = 3;  // no window or offscreen surface could be had

// Prints "velmora: error: <message>" as one line on stderr.
void printError(const std::string& message);

}  // namespace velmora::app
