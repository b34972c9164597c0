/*
 * Runs the stored wiring steps in order, then discards them.
 */
#include "scenes/level/LevelBuiltHook.h"

namespace velmora {

void LevelBuiltHook::onStart() {
    for (const Step& step : steps) step(entity());
    steps.clear();
}

}  // namespace velmora
