#include "sdk/common/SdkJournal.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"

namespace sdk {

namespace {

struct JournalState {
    std::vector<SdkJournalEntry> entries;
    std::filesystem::path folder;
    bool warned = false;
    std::uintmax_t fileLimit = SdkJournal::kFileBytes;
    // Bytes in each journal file as this process knows them; read from the disk on first use.
    std::map<std::string, std::uintmax_t> fileSizes;
};

JournalState& state() {
    static JournalState s;
    return s;
}

nlohmann::json valueOf(const engine::TraceField& f) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, f.value);
}

// The journal files outlive every run and carry ids and the push token, so each one is capped:
// a line that would take it past the limit first moves it to <sdk>.1.jsonl (dropping the one
// there), so one SDK never holds more than twice the limit on disk.
void rotateIfFull(const std::string& sdk, std::size_t lineBytes) {
    JournalState& s = state();
    const std::filesystem::path file = s.folder / (sdk + ".jsonl");
    std::error_code ec;
    auto [it, fresh] = s.fileSizes.try_emplace(sdk, 0);
    if (fresh) {
        const std::uintmax_t onDisk = std::filesystem::file_size(file, ec);
        it->second = ec ? 0 : onDisk;
    }
    if (it->second == 0 || it->second + lineBytes <= s.fileLimit) return;
    std::filesystem::rename(file, s.folder / (sdk + ".1.jsonl"), ec);
    if (ec) std::filesystem::remove(file, ec);
    it->second = 0;
}

void appendToFile(const SdkJournalEntry& e) {
    JournalState& s = state();
    if (s.folder.empty()) return;
    nlohmann::json line = {{"real", e.realTime}, {"now", e.wallClock}, {e.call ? "call" : "callback", e.name}};
    for (const auto& f : e.fields) line[f.key] = valueOf(f);
    const std::string text = line.dump() + '\n';
    std::error_code ec;
    std::filesystem::create_directories(s.folder, ec);
    rotateIfFull(e.sdk, text.size());
    std::ofstream out(s.folder / (e.sdk + ".jsonl"), std::ios::app);
    if (out) {
        out << text;
        s.fileSizes[e.sdk] += text.size();
    } else if (!s.warned) {
        s.warned = true;
        engine::Log::warning("Cannot write the SDK journal in " + s.folder.string());
    }
}

}  // namespace

std::string SdkJournalEntry::field(const std::string& key) const {
    for (const auto& f : fields) {
        if (f.key != key) continue;
        if (const auto* text = std::get_if<std::string>(&f.value)) return *text;
        return valueOf(f).dump();
    }
    return {};
}

void SdkJournal::call(const std::string& sdk, const std::string& name, std::vector<engine::TraceField> fields) {
    record({sdk, true, name, std::move(fields)});
}

void SdkJournal::callback(const std::string& sdk, const std::string& name, std::vector<engine::TraceField> fields) {
    record({sdk, false, name, std::move(fields)});
}

void SdkJournal::record(SdkJournalEntry entry) {
    if (engine::Runtime::hasCurrent()) {
        engine::Runtime& rt = engine::Runtime::current();
        entry.realTime = rt.time().realTime;
        entry.wallClock = rt.app().clock().isoNow();
        // The stand-ins run in real time while the game may be held at time scale 0, so the
        // line carries the real time and the wall clock beside the game time.
        std::vector<engine::TraceField> line{{"sdk", entry.sdk}, {entry.call ? "call" : "callback", entry.name}};
        line.insert(line.end(), entry.fields.begin(), entry.fields.end());
        line.emplace_back("real", entry.realTime);
        line.emplace_back("now", entry.wallClock);
        rt.emit("sdk", line);
    }
    appendToFile(entry);
    // A long session calls the SDKs thousands of times; memory keeps only the newest entries
    // (the trace and the journal files keep them all).
    std::vector<SdkJournalEntry>& entries = state().entries;
    if (entries.size() >= kMemoryEntries)
        entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(kMemoryEntries / 2));
    entries.push_back(std::move(entry));
}

const std::vector<SdkJournalEntry>& SdkJournal::entries() { return state().entries; }

std::vector<std::string> SdkJournal::names(const std::string& sdk) {
    std::vector<std::string> out;
    for (const auto& e : state().entries)
        if (e.sdk == sdk) out.push_back(e.name);
    return out;
}

void SdkJournal::writeFilesUnder(const std::filesystem::path& dataFolder) {
    state().folder = dataFolder.empty() ? std::filesystem::path() : dataFolder / "journal";
    state().fileSizes.clear();
}

void SdkJournal::limitFilesTo(std::uintmax_t bytes) { state().fileLimit = bytes; }

void SdkJournal::reset() { state() = JournalState{}; }

namespace {
const engine::ProcessState::Registration kProcessState("sdk::SdkJournal", &sdk::SdkJournal::reset,
                                                       engine::ProcessState::Phase::records);
}  // namespace

}  // namespace sdk
