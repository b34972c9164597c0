#pragma once
#include <optional>
#include <string>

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

    int getInt(const std::string& key, int fallback = 0) const { return findInt(key).value_or(fallback); }
    float getFloat(const std::string& key, float fallback = 0.0f) const { return findFloat(key).value_or(fallback); }
    std::string getString(const std::string& key, const std::string& fallback = {}) const {
        return findString(key).value_or(fallback);
    }
};

}  // namespace engine
