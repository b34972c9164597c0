#include "app/ExitStatus.h"

#include <cstdio>

namespace velmora::app {

void printError(const std::string& message) {
    // Keep it to one line whatever the message holds, so callers can match it.
    std::string line = message;
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    std::fprintf(stderr, "velmora: error: %s\n", line.c_str());
}

}  // namespace velmora::app
