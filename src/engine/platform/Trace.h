#pragma once
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// One field of a trace line.
struct TraceField {
    std::string key;
    std::variant<std::string, double, long long, bool> value;
    TraceField(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
    TraceField(std::string k, const char* v) : key(std::move(k)), value(std::string(v)) {}
    TraceField(std::string k, double v) : key(std::move(k)), value(v) {}
    TraceField(std::string k, float v) : key(std::move(k)), value(static_cast<double>(v)) {}
    TraceField(std::string k, int v) : key(std::move(k)), value(static_cast<long long>(v)) {}
    TraceField(std::string k, long long v) : key(std::move(k)), value(v) {}
    TraceField(std::string k, bool v) : key(std::move(k)), value(v) {}
};

// The game's event trace: JSON lines {"t": seconds, "event": name, ...fields}, where "t" is the
// run clock the runtime stamps (Time::runTime, the clock of input scripts).
// Off unless opened; tests can read the lines back from memory.
class Trace {
  public:
    ~Trace();
    bool openFile(const std::string& path);  // "-" is standard output
    void keepInMemory(bool on) { memory_ = on; }
    bool active() const { return file_ != nullptr || memory_; }

    void emit(double t, const std::string& event, std::initializer_list<TraceField> fields = {});
    void emit(double t, const std::string& event, const std::vector<TraceField>& fields);
    const std::vector<std::string>& lines() const { return lines_; }
    // Frees the lines kept in memory so far; a long in-process run keeps only what it still reads.
    void forgetLines() { std::vector<std::string>().swap(lines_); }
    void flush();
    // Set once a line could not be written whole (a full disk, a closed pipe); the reason is errno's.
    bool writeFailed() const { return !writeError_.empty(); }
    const std::string& writeError() const { return writeError_; }

    static std::string escape(const std::string& s);

  private:
    std::FILE* file_ = nullptr;
    bool ownsFile_ = false;
    bool memory_ = false;
    std::vector<std::string> lines_;
    std::string writeError_;

    void write(std::string line);
    void fail();
};

}  // namespace engine
