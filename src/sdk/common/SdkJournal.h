#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Trace.h"

namespace sdk {

// One call into a stand-in SDK or one callback out of it.
struct SdkJournalEntry {
    std::string sdk;   // "mediation", …
    bool call = true;  // false: a callback
    std::string name;
    std::vector<engine::TraceField> fields;
    double realTime = 0.0;
    std::string wallClock;

    // The value of a field as text ("" when absent); numbers as the trace writes them.
    std::string field(const std::string& key) const;
};

// Everything the game says to the stand-in SDKs and hears back, so a tester reads exactly what
// would have been sent. Kept in memory (tests; the newest entries only), written as a trace line
// {"event":"sdk","sdk":…,"call"|"callback":…} and, once a data folder was given, appended to
// journal/<sdk>.jsonl under it; unit tests give none and write no files. A file that reaches
// kFileBytes moves to <sdk>.1.jsonl and a fresh one starts, so the files stay bounded across runs.
class SdkJournal {
  public:
    // Entries kept in memory: once full, the older half goes. A test sees every entry of its run.
    static constexpr std::size_t kMemoryEntries = 8192;
    // One journal file's cap: about 5,000 lines, several long sessions of one SDK.
    static constexpr std::uintmax_t kFileBytes = 1 << 20;

    static void call(const std::string& sdk, const std::string& name, std::vector<engine::TraceField> fields = {});
    static void callback(const std::string& sdk, const std::string& name, std::vector<engine::TraceField> fields = {});

    static const std::vector<SdkJournalEntry>& entries();
    // Names of one SDK's entries in order, calls and callbacks alike.
    static std::vector<std::string> names(const std::string& sdk);
    static void writeFilesUnder(const std::filesystem::path& dataFolder);
    // Tests: a smaller cap per file (reset() brings back kFileBytes).
    static void limitFilesTo(std::uintmax_t bytes);
    // Forgets the entries and the folder (a fresh process, for in-process tests).
    static void reset();

  private:
    static void record(SdkJournalEntry entry);
};

}  // namespace sdk
