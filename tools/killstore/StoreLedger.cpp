/*
 * Replays a game's trace into the values its settings store may hold, then compares the store with
 * them. A storeWrite line opens a write and the matching stored line settles it; a write still
 * open when the trace ends stays as a second acceptable value for its key. Each run needs
 * readTrace first and check after it, since check makes the store's values the baseline for the
 * next run.
 */
#include "StoreLedger.h"

#include <cmath>
#include <fstream>

namespace killstore {

void StoreLedger::readTrace(const std::filesystem::path& trace, std::vector<std::string>& problems) {
    std::ifstream in(trace, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!text.empty() && text.back() != '\n') problems.push_back("the trace ends in half a line");
    std::optional<std::pair<std::string, Value>> inFlight;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        const std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
        from = end == std::string::npos ? text.size() : end + 1;
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded()) {
            problems.push_back("a trace line that is not JSON: " + line.substr(0, 120));
            continue;
        }
        const std::string event = j.value("event", "");
        if (event == "storeWrite") {
            inFlight.emplace(j.value("key", ""), j.contains("value") ? Value(j["value"]) : Value());
        } else if (event == "stored") {
            if (!inFlight || inFlight->first != j.value("key", "")) {
                problems.push_back("a \"stored\" line with no write before it: " + line);
                continue;
            }
            ++acknowledged_;
            // Entries stay in the map with an empty value, so check still looks up each key and
            // reports one that survived the clearing.
            if (inFlight->first == "*") {
                for (auto& [key, entry] : keys_) entry.acked.reset();
            } else {
                keys_[inFlight->first].acked = inFlight->second;
            }
            inFlight.reset();
        }
    }
    // The acknowledged value is kept beside the pending one. For a key first written here, both
    // absence and the new value pass.
    if (inFlight && inFlight->first != "*") keys_[inFlight->first].pending = inFlight->second;
}

StoreLedger::Value StoreLedger::read(const engine::SettingsStore& store, const std::string& key,
                                     const nlohmann::json& like) {
    if (!store.hasKey(key)) return std::nullopt;
    // The expected kind is tried first; an integer hint falls through to float, then string, so a
    // value of another kind is not taken for an absent one.
    if (like.is_number_integer())
        if (auto v = store.findInt(key)) return nlohmann::json(*v);
    if (like.is_number())
        if (auto v = store.findFloat(key)) return nlohmann::json(static_cast<double>(*v));
    if (auto v = store.findString(key)) return nlohmann::json(*v);
    if (auto v = store.findInt(key)) return nlohmann::json(*v);
    if (auto v = store.findFloat(key)) return nlohmann::json(static_cast<double>(*v));
    return nlohmann::json("(a value of another kind)");
}

bool StoreLedger::same(const Value& a, const Value& b) {
    if (!a || !b) return !a && !b;
    // The trace writes floats with six significant digits.
    if (a->is_number_float() || b->is_number_float()) {
        if (!a->is_number() || !b->is_number()) return false;
        const double x = a->get<double>(), y = b->get<double>();
        // Relative above 1, absolute below: 1234.567 traced as 1234.57 differs by 0.003, within
        // the 0.012 allowed.
        return std::fabs(x - y) <= 1e-5 * std::max(1.0, std::fabs(x));
    }
    return *a == *b;
}

void StoreLedger::check(const engine::SettingsStore& store, std::vector<std::string>& problems) {
    const auto shown = [](const Value& v) { return v ? v->dump() : std::string("(absent)"); };
    for (auto& [key, entry] : keys_) {
        const nlohmann::json like = entry.acked                       ? *entry.acked
                                    : entry.pending && *entry.pending ? **entry.pending
                                                                      : nlohmann::json(0);
        const Value held = read(store, key, like);
        // A pending deletion is a set outer optional around an empty value, so it accepts an
        // absent key.
        const bool ok = same(held, entry.acked) || (entry.pending && same(held, *entry.pending));
        if (!ok)
            problems.push_back("'" + key + "' holds " + shown(held) + ", acknowledged " + shown(entry.acked) +
                               (entry.pending ? ", in flight " + shown(*entry.pending) : ""));
        // Done after a mismatch too, so one wrong value is not reported again every round.
        entry.acked = held;
        entry.pending.reset();
    }
}

}  // namespace killstore
