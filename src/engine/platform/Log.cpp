/*
 * Sends each log line to stderr when that is switched on, then to the subscribed callbacks, all
 * through one process-wide state. The minimum level and the tag stripping apply to the terminal
 * only; subscribers get lines of all levels with their text untouched. LogCapture is an ordinary
 * subscriber whose lifetime bounds its subscription.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool terminal = false;
    LogLevel minLevel = LogLevel::Info;
};

LogState& state() {
    // Built on the first call, so a line logged while other globals are still being constructed
    // finds a ready state.
    static LogState s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

}  // namespace

void Log::write(LogLevel level, const std::string& text) {
    LogState& s = state();
    if (s.terminal && level >= s.minLevel) {
        std::fprintf(stderr, "%s%s\n", prefix(level), stripRichText(text).c_str());
    }
    if (s.sinks.empty()) return;
    const LogLine line{level, text};
    auto sinks = s.sinks;  // a sink may unsubscribe while we write
    for (auto& [id, sink] : sinks) sink(line);
}

int Log::subscribe(Sink sink) {
    LogState& s = state();
    // Ids only count up, so a late unsubscribe with an old id cannot remove a newer sink.
    const int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::unsubscribe(int id) { state().sinks.erase(id); }

void Log::setTerminal(bool on, LogLevel minLevel) {
    state().terminal = on;
    state().minLevel = minLevel;
}

std::string Log::stripRichText(const std::string& text) {
    if (text.find('<') == std::string::npos) return text;
    // Drops <color=..>, </color>, <b>, </b>, <i>, </i>, <size=..>, </size>; other text stays.
    static const char* const names[] = {"color", "b", "i", "size"};
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::size_t start = i + 1;
                if (start < close && text[start] == '/') ++start;
                const std::string inner = text.substr(start, close - start);
                const std::string name = inner.substr(0, inner.find('='));
                const bool closing = text[i + 1] == '/';
                bool known = false;
                for (const char* n : names) known = known || name == n;
                // A closing tag must be the bare name: "</color>" goes, while "</color=red>" stays
                // because its name is shorter than its inner text.
                if (known && (!closing || name.size() == inner.size())) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only one character is copied, so a tag after a stray '<' is still found: "<<b>x" becomes
        // "<x".
        out += text[i++];
    }
    return out;
}

// The callback keeps this object's address, so the destructor must unsubscribe before lines_ is
// destroyed.
LogCapture::LogCapture() : id_(Log::subscribe([this](const LogLine& l) { lines_.push_back(l); })) {}
LogCapture::~LogCapture() { Log::unsubscribe(id_); }

bool LogCapture::contains(const std::string& text, LogLevel level) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text == text) return true;
    return false;
}

bool LogCapture::contains(const std::string& text) const {
    for (const auto& l : lines_)
        if (l.text == text) return true;
    return false;
}

}  // namespace engine
