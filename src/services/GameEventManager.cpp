/*
 * Keeps one persistent component that emits level progress as runtime events.
 */
#include "services/GameEventManager.h"

#include "engine/core/Runtime.h"

engine::Handle<GameEventManager> GameEventManager::Instance;

const char* levelStateName(LevelState state) {
    switch (state) {
        case LevelState::Started: return "Started";
        case LevelState::Completed: return "Completed";
        case LevelState::Failed: return "Failed";
    }
    return "";
}

void GameEventManager::onWake() {
    // A second copy, for example from a scene loaded again, destroys its own entity and returns
    // before it can replace Instance or be marked persistent.
    if (Instance && Instance.get() != this) {
        runtime().destroy(entity());
        return;
    }
    Instance = this;
    runtime().markPersistent(entity());
}

void GameEventManager::LevelEvent(LevelState levelState, int levelNumber) {
    runtime().emit("LevelEvent", {{"level", levelNumber}, {"status", levelStateName(levelState)}});
}
