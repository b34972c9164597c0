/*
 * Keeps settings in a map whose values remember the kind they were stored as; the typed reads
 * share one lookup that gives a value only when the kind matches exactly.
 */
#pragma once
#include <map>
#include <variant>

#include "engine/platform/SettingsStore.h"

namespace engine {

// Settings store held in memory only (tests, tools).
class MemorySettingsStore : public SettingsStore {
  public:
    std::optional<int> findInt(const std::string& key) const override { return find<int>(key); }
    std::optional<float> findFloat(const std::string& key) const override { return find<float>(key); }
    std::optional<std::string> findString(const std::string& key) const override { return find<std::string>(key); }
    // Assignment replaces the old value together with its kind, so a key can change from text to
    // int.
    void setInt(const std::string& key, int value) override { values_[key] = value; }
    void setFloat(const std::string& key, float value) override { values_[key] = value; }
    void setString(const std::string& key, const std::string& value) override { values_[key] = value; }
    bool hasKey(const std::string& key) const override { return values_.count(key) != 0; }
    void deleteKey(const std::string& key) override { values_.erase(key); }
    void deleteAll() override { values_.clear(); }

  private:
    template <class T>
    std::optional<T> find(const std::string& key) const {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        // No conversion between numbers: after setInt("a", 3), findInt gives 3 but findFloat gives
        // nothing, though hasKey is true.
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        return std::nullopt;
    }
    std::map<std::string, std::variant<int, float, std::string>> values_;
};

}  // namespace engine
