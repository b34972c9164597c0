#pragma once
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/SettingsStore.h"

namespace killstore {

// What the store must hold, built from the game's traces: per key the last acknowledged value (or
// its deletion), and the one write or write group that may have been cut off between its commit
// and its acknowledgement, which the store may hold instead (a group wholly or not at all). From
// the figures of the acknowledged groups it also follows the player's money: the coins are the
// start plus the credits minus the spends, every item bought or won is owned, and every chest key
// spent paid exactly one prize.
class StoreLedger {
  public:
    // Reads one run's trace; a line that is not whole JSON is a problem (the trace writes whole lines).
    void readTrace(const std::filesystem::path& trace, std::vector<std::string>& problems);
    // Compares the store with the ledger, then takes the store's values as acknowledged, so the cut
    // off write of this run is settled before the next.
    void check(const engine::SettingsStore& store, std::vector<std::string>& problems);
    // A value the kill run itself stored between two runs (a round's starting state).
    void setByTool(engine::SettingsStore& store, const std::string& key, const nlohmann::json& value);

    std::size_t acknowledgedWrites() const { return acknowledged_; }
    std::size_t acknowledgedGroups() const { return groups_; }
    // Whether the last trace read ends inside a write group: the kill fell between its first trace
    // line and its acknowledgement.
    bool cutInGroup() const { return pendingGroup_.has_value(); }
    // The moves of the groups acknowledged in the last trace read, in order.
    const std::vector<std::string>& lastMoves() const { return lastMoves_; }

  private:
    using Value = std::optional<nlohmann::json>;  // empty: the key is deleted
    struct Entry {
        Value acked;
        std::optional<Value> pending;
    };
    // One write group from the trace: its move, figures and writes (the last value per key).
    struct Group {
        std::string move;
        nlohmann::json figures = nlohmann::json::object();
        std::size_t announced = 0;
        std::size_t lines = 0;
        std::map<std::string, Value> writes;
        bool whole() const { return lines == announced; }
    };
    // The running sums of the money moves.
    struct Money {
        long long credits = 0, spends = 0, keysSpent = 0, prizes = 0;
        std::set<std::string> owned;
        void add(const nlohmann::json& figures);
    };

    static Value read(const engine::SettingsStore& store, const std::string& key, const nlohmann::json& like);
    static bool same(const Value& a, const Value& b);
    Value held(const engine::SettingsStore& store, const std::string& key, const Value& hint) const;
    // Whether the store holds every write of `g` (`applied`) or none of them (`untouched`).
    void classify(const engine::SettingsStore& store, const Group& g, bool& applied, bool& untouched) const;
    void checkMoney(const engine::SettingsStore& store, const std::optional<Group>& landed, bool either,
                    std::vector<std::string>& problems);

    std::map<std::string, Entry> keys_;
    std::optional<Group> pendingGroup_;
    Money money_;
    long long coinsAtStart_ = 0;  // the coins when the acknowledged moves of `money_` began
    std::size_t acknowledged_ = 0;
    std::size_t groups_ = 0;
    std::vector<std::string> lastMoves_;
};

}  // namespace killstore
