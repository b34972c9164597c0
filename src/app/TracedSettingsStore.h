#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/SettingsStore.h"
#include "engine/platform/Trace.h"

namespace engine {
class Runtime;
}

namespace velmora::app {

// The game's settings store with each write shown in the trace: a "storeWrite" line (key and value)
// before the write, a "stored" line (key) once the store has committed it. A value whose "stored"
// line is in the trace is acknowledged: a run killed at any moment after that line must still find
// it. Writes that fail get no "stored" line. A write group shows as one write: a "storeGroup" line
// (the move, its figures and the number of writes), one "storeGroupWrite" line per write (key and
// value, or deleted) and, once the store has committed them all, one "storedGroup" line; a run
// killed before that line finds either every write of the group or none. Nothing is written to the
// trace when it is off.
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

  protected:
    void openGroup(const std::string& move) override;
    void noteGroup(const engine::TraceField& figure) override;
    void closeGroup() override;

  private:
    template <class Write>
    void traced(const std::string& key, engine::TraceField value, Write write);

    std::unique_ptr<engine::SettingsStore> store_;
    engine::Runtime& runtime_;
    std::string move_;                         // the open group's move
    std::vector<engine::TraceField> figures_;  // its figures, one per name
    // Its writes in order: the key and the value field ({"value", v} or {"deleted", true}).
    std::vector<std::pair<std::string, engine::TraceField>> writes_;
};

}  // namespace velmora::app
