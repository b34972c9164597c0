#include "app/ExitStatus.h"

#include <cstdio>

#include "engine/data/PrintableText.h"

namespace velmora::app {

void printError(const std::string& message) {
    // Keep it to one line of text whatever the message holds, so callers can match it.
    std::string line = message;
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    std::fprintf(stderr, "velmora: error: %s\n", engine::printableText(line).c_str());
}

}  // namespace velmora::app
