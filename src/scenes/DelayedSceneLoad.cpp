/*
 * Starts the load at once for a zero or negative delay, otherwise from a routine; kByName (-1) in
 * the build index selects loading by name.
 */
#include "scenes/DelayedSceneLoad.h"

#include "engine/core/Runtime.h"

namespace velmora {

void DelayedSceneLoad::onStart() {
    if (delay_ <= 0.0)
        load();
    else
        startRoutine(loadAfterDelay());
}

engine::Routine DelayedSceneLoad::loadAfterDelay() {
    co_await engine::waitSeconds(delay_);
    load();
}

void DelayedSceneLoad::load() {
    if (buildIndex_ == kByName)
        runtime().loadScene(sceneName_);
    else
        runtime().loadScene(buildIndex_);
}

}  // namespace velmora
