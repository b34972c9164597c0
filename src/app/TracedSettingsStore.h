#pragma once
#include <memory>

#include "engine/platform/SettingsStore.h"
#include "engine/platform/Trace.h"

namespace engine {
class Runtime;
}

namespace velmora::app {

// The game's settings store with each write shown in the trace: a "storeWrite" line (key and value)
// before the write, a "stored" line (key) once the store has committed it. A value whose "stored"
// line is in the trace is acknowledged: a run killed at any moment after that line must still find
// it. Writes that fail get no "stored" line. Nothing is written to the trace when it is off.
class TracedSettingsStore : public engine::SettingsStore {
  public:
    TracedSettingsStore(std::unique_ptr<engine::SettingsStore> store, engine::Runtime& runtime);

    std::optional<int> findInt(const std::string& key) const override { return store_->findInt(key); }
    std::optional<float> findFloat(const std::string& key) const override { return store_->findFloat(key); }
    std::optional<std::string> findString(const std::string& key) const override { return store_->findString(key); }
    bool hasKey(const std::string& key) const override { return store_->hasKey(key); }
    bool writeFailed() const override { return store_->writeFailed(); }
    void save() override { store_->save(); }

    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    void deleteKey(const std::string& key) override;
    void deleteAll() override;

  private:
    template <class Write>
    void traced(const std::string& key, engine::TraceField value, Write write);

    std::unique_ptr<engine::SettingsStore> store_;
    engine::Runtime& runtime_;
};

}  // namespace velmora::app
