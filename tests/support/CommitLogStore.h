#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/MemorySettingsStore.h"

namespace testing_support {

// An in-memory store that records the keys of each commit: a write outside a write group is a
// commit of its own, a group one commit. A crash can only fall between two commits, so a move
// whose keys span two commits can be left half made.
class CommitLogStore : public engine::MemorySettingsStore {
  public:
    using Keys = std::set<std::string>;
    std::vector<Keys> commits;

    // Replaces the runtime's store; the values stored before are gone.
    static CommitLogStore& install(engine::Runtime& runtime) {
        auto store = std::make_unique<CommitLogStore>();
        CommitLogStore& held = *store;
        runtime.setSettings(std::move(store));
        return held;
    }

    void setInt(const std::string& key, int value) override {
        MemorySettingsStore::setInt(key, value);
        wrote(key);
    }
    void setFloat(const std::string& key, float value) override {
        MemorySettingsStore::setFloat(key, value);
        wrote(key);
    }
    void setString(const std::string& key, const std::string& value) override {
        MemorySettingsStore::setString(key, value);
        wrote(key);
    }
    void deleteKey(const std::string& key) override {
        MemorySettingsStore::deleteKey(key);
        wrote(key);
    }

  protected:
    void openGroup(const std::string&) override { open_.clear(); }
    void closeGroup() override {
        if (!open_.empty()) commits.push_back(open_);
    }

  private:
    void wrote(const std::string& key) {
        if (inGroup())
            open_.insert(key);
        else
            commits.push_back({key});
    }
    Keys open_;
};

}  // namespace testing_support
