#pragma once
#include <string>

#include "engine/platform/SettingsStore.h"

namespace engine {

// One move of stored values (a purchase: the coins and the item states) as one write group of
// `store`: every write made while it lives is committed together when it ends, or not at all.
// Groups made inside it (a coin credit inside a chest's prize) join it.
class SettingsWriteGroup {
  public:
    SettingsWriteGroup(SettingsStore& store, const std::string& move) : store_(store) { store_.beginGroup(move); }
    ~SettingsWriteGroup() { store_.commitGroup(); }
    SettingsWriteGroup(const SettingsWriteGroup&) = delete;
    SettingsWriteGroup& operator=(const SettingsWriteGroup&) = delete;

    // A figure of the move for the trace; figures of the same name in one group add up.
    void note(const TraceField& figure) { store_.note(figure); }

  private:
    SettingsStore& store_;
};

}  // namespace engine
