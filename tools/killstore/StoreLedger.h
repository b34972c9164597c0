#pragma once
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/SettingsStore.h"

namespace killstore {

// What the store must hold, built from the game's traces: per key the last acknowledged value (or
// its deletion) and the one write that may have been cut off between its commit and its "stored"
// line, which the store may hold instead.
class StoreLedger {
  public:
    // Reads one run's trace; a line that is not whole JSON is a problem (the trace writes whole lines).
    void readTrace(const std::filesystem::path& trace, std::vector<std::string>& problems);
    // Compares the store with the ledger, then takes the store's values as acknowledged, so the cut
    // off write of this run is settled before the next.
    void check(const engine::SettingsStore& store, std::vector<std::string>& problems);

    std::size_t acknowledgedWrites() const { return acknowledged_; }

  private:
    using Value = std::optional<nlohmann::json>;  // empty: the key is deleted
    struct Entry {
        Value acked;
        std::optional<Value> pending;
    };

    static Value read(const engine::SettingsStore& store, const std::string& key, const nlohmann::json& like);
    static bool same(const Value& a, const Value& b);

    std::map<std::string, Entry> keys_;
    std::size_t acknowledged_ = 0;
};

}  // namespace killstore
