#include "engine/platform/SettingsStore.h"

namespace engine {

void SettingsStore::beginGroup(const std::string& move) {
    if (groupDepth_++ == 0) openGroup(move);
}

void SettingsStore::note(const TraceField& figure) {
    // A figure belongs to a move; outside a group there is none to put it with.
    if (groupDepth_ > 0) noteGroup(figure);
}

void SettingsStore::commitGroup() {
    if (groupDepth_ == 0) return;
    if (--groupDepth_ == 0) closeGroup();
}

}  // namespace engine
