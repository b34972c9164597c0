#pragma once
#include <optional>
#include <string>

#include "engine/platform/Trace.h"

namespace engine {

// The persistent key-value settings store: int, float and text values by key.
// A key holds one kind of value; reading it as another kind yields the default.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    virtual std::optional<int> findInt(const std::string& key) const = 0;
    virtual std::optional<float> findFloat(const std::string& key) const = 0;
    virtual std::optional<std::string> findString(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual bool hasKey(const std::string& key) const = 0;
    virtual void deleteKey(const std::string& key) = 0;
    virtual void deleteAll() = 0;
    // Every write is already durable; save() is kept for callers that ask for it.
    virtual void save() {}
    // Whether a write has failed since the store was opened (a full disk, a folder made read-only):
    // from then on the player's progress may not be kept.
    virtual bool writeFailed() const { return false; }

    // A write group: the writes between beginGroup and the matching commitGroup are committed
    // together, in one durable commit, or not at all, so a crash never leaves half of a move (coins
    // gone, the item not owned). Groups nest: an inner group joins the outer one, and only the
    // outermost commitGroup commits. `move` names what the writes are for and `note` adds one of its
    // figures (coins spent, a key used); the store keeps neither, they are for whoever watches it
    // (the trace). Reads inside a group see its writes. Use SettingsWriteGroup rather than these.
    void beginGroup(const std::string& move);
    void note(const TraceField& figure);
    void commitGroup();
    bool inGroup() const { return groupDepth_ > 0; }

    int getInt(const std::string& key, int fallback = 0) const { return findInt(key).value_or(fallback); }
    float getFloat(const std::string& key, float fallback = 0.0f) const { return findFloat(key).value_or(fallback); }
    std::string getString(const std::string& key, const std::string& fallback = {}) const {
        return findString(key).value_or(fallback);
    }

  protected:
    // Called for the outermost group only.
    virtual void openGroup(const std::string& /*move*/) {}
    virtual void noteGroup(const TraceField& /*figure*/) {}
    virtual void closeGroup() {}

  private:
    int groupDepth_ = 0;
};

}  // namespace engine
