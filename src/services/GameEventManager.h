#pragma once
#include "engine/core/Component.h"

enum class LevelState { Started = 0, Completed = 1, Failed = 2 };
const char* levelStateName(LevelState state);

// Reports level progress to the second analytics service. One copy lives for the process.
class GameEventManager : public engine::Component {
  public:
    static engine::Handle<GameEventManager> Instance;

    void onWake() override;
    void LevelEvent(LevelState levelState, int levelNumber);
};
