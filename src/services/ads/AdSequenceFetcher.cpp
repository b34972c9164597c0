/*
 * Takes the remote record of interstitial pacing values from text to GenericVariables in two
 * stages. fetchOnlineValues gets the text, parse turns it into a complete record or refuses it,
 * and apply then copies over just the values within range. A single table ties each JSON name to
 * its record member, its destination and its maximum, and reading, writing and applying all loop
 * over it. A refused field therefore leaves the destination with the value it had before.
 */
#include "services/ads/AdSequenceFetcher.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/NamedOps.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "services/ads/GenericVariables.h"
#include "services/remoteconfig/FirebaseDataFetcher.h"

namespace {
// remoteSource is static and outlives any one fetcher, so the process-state reset has to drop it
// or a source set earlier would keep answering.
const engine::ProcessState::Registration kProcessState("AdSequenceFetcher",
                                                       [] { AdSequenceFetcher::remoteSource = nullptr; });

using engine::Log;

constexpr const char* kRemoteName = "AdsSequence";

// One row of the table: the JSON key, the record member, the GenericVariables variable it feeds
// and the largest value accepted. A new setting needs a record member and a row here; the loops
// below pick it up from there.
struct Field {
    const char* name;
    int AdSequenceFetcher::AdsSequence::*member;
    int* target;
    int max;
};

// In the record's member order, which is also the order they are applied and written in.
const Field* fields(std::size_t& count) {
    using R = AdSequenceFetcher::AdsSequence;
    static const Field table[] = {
        {"Ad_Start_Level", &R::Ad_Start_Level, &GenericVariables::Ad_Start_Level, AdSequenceFetcher::kMaxStartLevel},
        {"Ad_Level_Pass_Frequency", &R::Ad_Level_Pass_Frequency, &GenericVariables::Ad_Level_Pass_Frequency,
         AdSequenceFetcher::kMaxFrequency},
        {"Ad_Level_Fail_Frequency", &R::Ad_Level_Fail_Frequency, &GenericVariables::Ad_Level_Fail_Frequency,
         AdSequenceFetcher::kMaxFrequency},
        {"Ad_delay", &R::Ad_delay, &GenericVariables::Ad_delay, AdSequenceFetcher::kMaxDelaySeconds},
    };
    count = std::size(table);
    return table;
}

}  // namespace

const engine::OpTable* AdSequenceFetcher::operations() const {
    static const engine::OpTable table = engine::OpTable::of<AdSequenceFetcher>({
        {"fetchOnlineValues", &AdSequenceFetcher::fetchOnlineValues},
        {"CreateJasonOfLocalSettings", &AdSequenceFetcher::CreateJasonOfLocalSettings},
    });
    return &table;
}

bool AdSequenceFetcher::parse(const std::string& json, AdsSequence& out) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object,
    // so bad syntax and a wrong top-level type such as an array leave by the same path.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object()) {
        Log::warning("AdsSequence is not a JSON object; nothing of it is applied");
        return false;
    }
    // Filled separately and copied to out at the end, so a refused text leaves the caller's
    // previous record untouched.
    AdsSequence record;
    std::size_t count = 0;
    const Field* table = fields(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto it = doc.find(table[i].name);
        if (it == doc.end()) continue;
        // One bad field costs only itself: it reads 0 (not applied), the others still apply.
        if (!it->is_number_integer()) {
            // The quoted value is cut because a field could hold a long string or a whole nested
            // object. A number with a fraction part, such as 2.0, also lands here.
            std::string served = it->dump();
            if (served.size() > kMaxLoggedValue) served = served.substr(0, kMaxLoggedValue) + "...";
            Log::warning(std::string("AdsSequence: ") + table[i].name + " " + served +
                         " is not a whole number; the field is not applied");
            continue;
        }
        // Read wide and clamped, so an oversized number stays oversized: 3000000000 becomes
        // 2147483647, which apply then refuses with a warning. A plain narrowing could turn it
        // negative, and apply would skip it silently.
        const auto value = it->get<std::int64_t>();
        record.*table[i].member =
            static_cast<int>(std::clamp<std::int64_t>(value, std::int64_t{INT32_MIN}, std::int64_t{INT32_MAX}));
    }
    out = record;
    return true;
}

std::string AdSequenceFetcher::toJson(const AdsSequence& record) {
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    std::size_t count = 0;
    const Field* table = fields(count);
    for (std::size_t i = 0; i < count; ++i) doc[table[i].name] = record.*table[i].member;
    return doc.dump();
}

void AdSequenceFetcher::apply(const AdsSequence& record) {
    std::size_t count = 0;
    const Field* table = fields(count);
    for (std::size_t i = 0; i < count; ++i) {
        const int value = record.*table[i].member;
        // Zero stands for a missing or unreadable field, so it cannot be used to set a value to 0.
        // Negative values are skipped the same way, without a log line.
        if (value <= 0) continue;
        if (value > table[i].max) {
            Log::warning(std::string("AdsSequence: ") + table[i].name + " " + std::to_string(value) +
                         " is out of range; kept " + std::to_string(*table[i].target));
            continue;
        }
        *table[i].target = value;
        Log::info(std::string(table[i].name) + " : " + std::to_string(value));
    }
}

void AdSequenceFetcher::fetchOnlineValues() {
    Log::info("display fetch values call in reward ads sequence ");
    const FirebaseDataFetcher* store = FirebaseDataFetcher::Instance.get();
    if (!remoteSource && !store) return;
    // A given source takes precedence over the store, even when it returns an empty text.
    const std::string json = remoteSource ? remoteSource(kRemoteName) : store->getJasonRemoteConfigValue(kRemoteName);
    if (json.empty() || !parse(json, fetchAdsSequence)) return;
    apply(fetchAdsSequence);
    // The event carries the values now in force, not the record's: with Ad_delay served as 5000,
    // above the maximum of 3600, it reports the delay that was kept.
    runtime().emit("fetchOnlineValues", {{"Ad_Start_Level", GenericVariables::Ad_Start_Level},
                                         {"Ad_Level_Pass_Frequency", GenericVariables::Ad_Level_Pass_Frequency},
                                         {"Ad_Level_Fail_Frequency", GenericVariables::Ad_Level_Fail_Frequency},
                                         {"Ad_delay", GenericVariables::Ad_delay}});
}

void AdSequenceFetcher::CreateJasonOfLocalSettings() {
    const std::filesystem::path folder = runtime().app().dataFolder() / "Resources";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Writes the record as last parsed, before any range check, so the file can hold values that
    // apply refused. Before a first successful fetch the fields hold their defaults of 0 unless
    // set elsewhere.
    std::ofstream(folder / "AdsSequence.json", std::ios::trunc) << toJson(fetchAdsSequence);
}
