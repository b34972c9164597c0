#pragma once
#include <string>
#include <vector>

#include "engine/platform/Trace.h"

namespace testing_support {

// Reads an in-memory trace: the event names in order, or the lines of one event.
inline std::vector<std::string> traceEvents(const engine::Trace& trace) {
    std::vector<std::string> out;
    for (const std::string& line : trace.lines()) {
        const auto at = line.find("\"event\":\"");
        if (at == std::string::npos) continue;
        const auto start = at + 9;
        out.push_back(line.substr(start, line.find('"', start) - start));
    }
    return out;
}

inline std::vector<std::string> traceLines(const engine::Trace& trace, const std::string& event) {
    std::vector<std::string> out;
    for (const std::string& line : trace.lines())
        if (line.find("\"event\":\"" + event + "\"") != std::string::npos) out.push_back(line);
    return out;
}

// Time stamp of a trace line: the run clock.
inline double traceTime(const std::string& line) { return std::stod(line.substr(line.find("\"t\":") + 4)); }

// The game's own (scaled) clock at a trace line: its "game" field once a hold has put that clock
// behind the run clock, else the time stamp.
inline double traceGameTime(const std::string& line) {
    const auto at = line.find("\"game\":");
    return at == std::string::npos ? traceTime(line) : std::stod(line.substr(at + 7));
}

}  // namespace testing_support
