/*
 * Judges a settings store against what the game's traces acknowledged, over a series of killed
 * runs. Reading a trace turns acknowledged writes and groups into expected values per key and sums
 * of money, and keeps aside a write or group left open at its end. The check then decides from the
 * store whether that open group landed, compares keys and money, and makes the store's state the
 * base for the next run. The order is therefore one trace, one check, then values set from outside
 * before the next trace.
 */
#include "StoreLedger.h"

#include <cmath>
#include <fstream>

#include "store/MoveFigures.h"

namespace killstore {

namespace {

const char* const kCoins = "coins";

// The figure fields of a "storeGroup" line: everything but the line's own fields.
bool isFigure(const std::string& field) {
    return field != "t" && field != "event" && field != "move" && field != "writes";
}

}  // namespace

// A figure that is missing counts as zero, so a group without money changes nothing. Items form a
// set: one won twice is still one item to find owned.
void StoreLedger::Money::add(const nlohmann::json& figures) {
    using velmora::MoveFigures;
    credits += figures.value(MoveFigures::credit, 0LL);
    spends += figures.value(MoveFigures::spend, 0LL);
    keysSpent += figures.value(MoveFigures::keysSpent, 0LL);
    prizes += figures.value(MoveFigures::prizes, 0LL);
    const auto item = figures.find(MoveFigures::owned);
    if (item != figures.end() && item->is_string()) owned.insert(item->get<std::string>());
}

void StoreLedger::readTrace(const std::filesystem::path& trace, std::vector<std::string>& problems) {
    std::ifstream in(trace, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A kill can land inside the write of a line (the kernel may stop a write to a file between
    // pages): the line it cut was never written, as if the kill had come just before it.
    const std::size_t lastEnd = text.find_last_of('\n');
    // With no newline at all the whole text goes; an empty trace then leaves nothing acknowledged
    // and nothing open.
    text.erase(lastEnd == std::string::npos ? 0 : lastEnd + 1);
    std::optional<std::pair<std::string, Value>> inFlight;
    std::optional<Group> group;
    lastMoves_.clear();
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
            // A line without a value is a deletion, held as an empty Value. The write stays in
            // flight until a "stored" line names the same key.
            inFlight.emplace(j.value("key", ""), j.contains("value") ? Value(j["value"]) : Value());
        } else if (event == "stored") {
            if (!inFlight || inFlight->first != j.value("key", "")) {
                problems.push_back("a \"stored\" line with no write before it: " + line);
                continue;
            }
            ++acknowledged_;
            if (inFlight->first == "*") {
                // The key "*" stands for every key. The entries stay in the map with no value, so
                // the check still expects those keys to be absent.
                for (auto& [key, entry] : keys_) entry.acked.reset();
            } else {
                keys_[inFlight->first].acked = inFlight->second;
            }
            inFlight.reset();
        } else if (event == "storeGroup") {
            if (group) problems.push_back("a write group begun inside another: " + line);
            group.emplace();
            group->move = j.value("move", "");
            group->announced = j.value("writes", std::size_t{0});
            for (const auto& [field, value] : j.items())
                if (isFigure(field)) group->figures[field] = value;
        } else if (event == "storeGroupWrite") {
            if (!group) {
                problems.push_back("a group write with no group begun: " + line);
                continue;
            }
            // Lines are counted apart from the map, which keeps one value per key: a group that
            // writes the same key twice announces 2 and has 2 lines but a single map entry.
            ++group->lines;
            group->writes[j.value("key", "")] = j.contains("value") ? Value(j["value"]) : Value();
        } else if (event == "storedGroup") {
            if (!group || !group->whole() || group->move != j.value("move", "")) {
                problems.push_back("a \"storedGroup\" line with no whole group before it: " + line);
                group.reset();
                continue;
            }
            ++acknowledged_;
            ++groups_;
            lastMoves_.push_back(group->move);
            // Values and figures count from the acknowledgement on; until then they stay in the
            // group, since the store may hold none of them.
            for (const auto& [key, value] : group->writes) keys_[key].acked = value;
            money_.add(group->figures);
            group.reset();
        }
    }
    // The last acknowledged value stays beside the pending one, and the check accepts either. A
    // key new to the ledger may be absent or hold the pending value.
    if (inFlight && inFlight->first != "*") keys_[inFlight->first].pending = inFlight->second;
    pendingGroup_ = std::move(group);
}

// Reads the key with the type of `like` first, then as string, integer and float, so that a value
// which changed type still shows up in a problem. Empty means only that the key is absent.
StoreLedger::Value StoreLedger::read(const engine::SettingsStore& store, const std::string& key,
                                     const nlohmann::json& like) {
    if (!store.hasKey(key)) return std::nullopt;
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
        // The tolerance is relative above 1 and absolute below: 1234.567 traced as 1234.57 differs
        // by 0.003, within the 0.012 allowed.
        return std::fabs(x - y) <= 1e-5 * std::max(1.0, std::fabs(x));
    }
    return *a == *b;
}

StoreLedger::Value StoreLedger::held(const engine::SettingsStore& store, const std::string& key,
                                     const Value& hint) const {
    // The acknowledged value's type goes before the hint's; with neither, an integer is tried
    // first.
    nlohmann::json like = hint ? *hint : nlohmann::json(0);
    if (auto it = keys_.find(key); it != keys_.end() && it->second.acked) like = *it->second.acked;
    return read(store, key, like);
}

void StoreLedger::classify(const engine::SettingsStore& store, const Group& g, bool& applied, bool& untouched) const {
    // A group whose lines were cut short cannot count as applied, so it has to be untouched. Both
    // flags come out true when its writes equal the old values, and both false when it is stored
    // in part: coins 100 to 50 and an item 0 to 1, found as 50 and 0.
    applied = g.whole();
    untouched = true;
    for (const auto& [key, value] : g.writes) {
        const auto it = keys_.find(key);
        const Value acked = it == keys_.end() ? Value() : it->second.acked;
        const Value now = held(store, key, value);
        applied = applied && same(now, value);
        untouched = untouched && same(now, acked);
    }
}

void StoreLedger::checkMoney(const engine::SettingsStore& store, const std::optional<Group>& landed, bool either,
                             std::vector<std::string>& problems) {
    // The figures of a landed group join the sums here, as no acknowledgement did it. From 3000
    // coins with 900 spent, the store must hold 2100.
    Money with = money_;
    if (landed) with.add(landed->figures);
    const long long coins = store.getInt(kCoins);
    const auto makes = [&](const Money& m) { return coinsAtStart_ + m.credits - m.spends; };
    if (coins != makes(with) && !(either && coins == makes(money_)))
        problems.push_back("'coins' holds " + std::to_string(coins) + " but the acknowledged moves make " +
                           std::to_string(makes(with)) + " (" + std::to_string(coinsAtStart_) + " + " +
                           std::to_string(with.credits) + " credited - " + std::to_string(with.spends) + " spent)");
    if (with.keysSpent != with.prizes && !(either && money_.keysSpent == money_.prizes))
        problems.push_back(std::to_string(with.keysSpent) + " chest keys spent paid " + std::to_string(with.prizes) +
                           " prizes");
    for (const std::string& item : with.owned)
        if (store.getInt(item) < 1) problems.push_back("'" + item + "' was bought or won but is not owned");
    money_ = with;
}

void StoreLedger::check(const engine::SettingsStore& store, std::vector<std::string>& problems) {
    const auto shown = [](const Value& v) { return v ? v->dump() : std::string("(absent)"); };
    std::optional<Group> landed;
    bool either = false;
    if (pendingGroup_) {
        bool applied = false, untouched = false;
        classify(store, *pendingGroup_, applied, untouched);
        if (!applied && !untouched) {
            std::string detail;
            for (const auto& [key, value] : pendingGroup_->writes) {
                const Value acked = keys_.count(key) ? keys_[key].acked : Value();
                detail += " '" + key + "' holds " + shown(held(store, key, value)) + " (was " + shown(acked) +
                          ", in flight " + shown(value) + ");";
            }
            problems.push_back("part of the '" + pendingGroup_->move + "' write group is stored:" + detail);
        }
        if (applied) landed = pendingGroup_;
        either = applied && untouched;  // nothing it wrote changed a value: either way holds
        // Gives new keys an entry, so that the loop below records what the store holds for them
        // too.
        for (const auto& [key, value] : pendingGroup_->writes) keys_[key].pending = value;
    }
    for (auto& [key, entry] : keys_) {
        const Value now = held(store, key, entry.pending ? *entry.pending : Value());
        // The group was judged as a whole above; judging its keys singly would report the same
        // fault again.
        const bool inGroup = pendingGroup_ && pendingGroup_->writes.count(key);
        const bool ok = inGroup || same(now, entry.acked) || (entry.pending && same(now, *entry.pending));
        if (!ok)
            problems.push_back("'" + key + "' holds " + shown(now) + ", acknowledged " + shown(entry.acked) +
                               (entry.pending ? ", in flight " + shown(*entry.pending) : ""));
        // Taken even after a problem, so one wrong value is not reported again in every later
        // round.
        entry.acked = now;
        entry.pending.reset();
    }
    // Must run before the starting coins are replaced below, as the sums count from the old start.
    checkMoney(store, landed, either, problems);
    pendingGroup_.reset();
    coinsAtStart_ = store.getInt(kCoins);
    // The sums restart at zero from the new starting coins, but items once owned must stay owned
    // in later rounds.
    const std::set<std::string> owned = std::move(money_.owned);
    money_ = Money{};
    money_.owned = owned;
}

void StoreLedger::setByTool(engine::SettingsStore& store, const std::string& key, const nlohmann::json& value) {
    if (value.is_number_integer())
        store.setInt(key, value.get<int>());
    else if (value.is_number())
        store.setFloat(key, value.get<float>());
    else
        store.setString(key, value.get<std::string>());
    // Recorded as acknowledged, since no trace line tells of this write and the next check would
    // otherwise report it.
    keys_[key].acked = value;
    if (key == kCoins) coinsAtStart_ = value.get<long long>();
    // An item set to 0 to be bought again must leave the owned set, or the check would miss it
    // until the purchase lands.
    if (value.is_number() && value.get<double>() < 1) money_.owned.erase(key);
}

}  // namespace killstore
