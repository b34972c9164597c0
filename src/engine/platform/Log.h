#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;  // as written, rich-text colour tags included
};

// The debug log. Lines go to every subscriber; the terminal sink strips colour tags.
class Log {
  public:
    static void info(const std::string& text) { write(LogLevel::Info, text); }
    static void warning(const std::string& text) { write(LogLevel::Warning, text); }
    static void error(const std::string& text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, const std::string& text);

    using Sink = std::function<void(const LogLine&)>;
    static int subscribe(Sink sink);
    static void unsubscribe(int id);

    // Terminal output: off by default in tests, on in the executable. minLevel filters it.
    static void setTerminal(bool on, LogLevel minLevel = LogLevel::Info);

    // "<color=red>text</color>" → "text"
    static std::string stripRichText(const std::string& text);
};

// Collects every log line while it lives (for tests).
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(const std::string& text, LogLevel level) const;
    bool contains(const std::string& text) const;
    void clear() { lines_.clear(); }

  private:
    int id_;
    std::vector<LogLine> lines_;
};

}  // namespace engine
