/*
 * Turns events into single-line JSON objects and sends them to a file or standard output, to a
 * list in memory, or to both. emit() builds the line from escaped strings and formatted numbers,
 * then write() appends the newline and flushes. The first failed write or flush goes through
 * fail(), whose stored message stops later file output while the memory list keeps growing.
 */
#include "engine/platform/Trace.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include <cstdio>
#include "engine/platform/Log.h"

namespace engine {

Trace::~Trace() {
    flush();
    if (ownsFile_ && file_) std::fclose(file_);
}

bool Trace::openFile(const std::string& path) {
    if (path == "-") {
        file_ = stdout;
        ownsFile_ = false;
        return true;
    }
    file_ = std::fopen(path.c_str(), "w");
    ownsFile_ = file_ != nullptr;
    return file_ != nullptr;
}

std::string Trace::escape(const std::string& s) {
    std::string out;
    out.reserve(s.size() + 2);
    // Unsigned, so UTF-8 bytes from 0x80 up pass through unchanged; as negative chars they would
    // fall under the 0x20 test.
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out;
}

namespace {
std::string number(double v) {
    // JSON has no literal for NaN or infinity.
    if (!std::isfinite(v)) return "null";
    char buf[32];
    // Six significant digits: 1234567.0 becomes 1.23457e+06, while integer fields skip this and
    // stay exact.
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}
}  // namespace

void Trace::emit(double t, const std::string& event, std::initializer_list<TraceField> fields) {
    // The explicit vector selects the other overload; passing the list on as it is would call this
    // one again.
    emit(t, event, std::vector<TraceField>(fields));
}

void Trace::emit(double t, const std::string& event, const std::vector<TraceField>& fields) {
    if (!active()) return;
    char tbuf[32];
    std::snprintf(tbuf, sizeof tbuf, "%.4f", t);
    std::string line = std::string("{\"t\":") + tbuf + ",\"event\":\"" + escape(event) + "\"";
    for (const TraceField& f : fields) {
        line += ",\"" + escape(f.key) + "\":";
        if (auto* s = std::get_if<std::string>(&f.value))
            line += "\"" + escape(*s) + "\"";
        else if (auto* d = std::get_if<double>(&f.value))
            line += number(*d);
        else if (auto* i = std::get_if<long long>(&f.value))
            line += std::to_string(*i);
        else
            line += std::get<bool>(f.value) ? "true" : "false";
    }
    line += "}";
    if (memory_) lines_.push_back(line);
    if (file_) write(std::move(line));
}

void Trace::write(std::string line) {
    if (writeFailed()) return;
    // Each line is flushed before the next is made, so a killed run leaves whole lines but for the
    // last, which the kill may cut short.
    line += '\n';
    // Cleared so that fail() cannot report a stale error from an earlier call.
    errno = 0;
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) fail();
}

void Trace::flush() {
    errno = 0;
    if (file_ && !writeFailed() && std::fflush(file_) != 0) fail();
}

void Trace::fail() {
    // Must never be empty, since writeFailed() tests just that.
    writeError_ = errno ? std::strerror(errno) : "the write was cut short";
    Log::error("Cannot write the trace: " + writeError_);
}

}  // namespace engine
