#pragma once
#include <string>

#include "engine/core/Component.h"

enum class LevelState { Started = 0, Completed = 1, Failed = 2 };
enum class LevelSummary { Open = 0, Use = 1, NotNow = 2 };
enum class ShopState { Open = 0, Closed = 1, Random = 2, Claimed = 3 };
enum class FailState { TimeFinished = 0, CrossedTheLine = 1 };
const char* levelStateName(LevelState state);

// Reports level progress to the second analytics service ("LEVEL_ANALYSIS" then "Started" or
// "LevelEnded"), with no once-per-install flags, so every start and replay is reported. A few
// further reports go to the analytics service. A failing send is logged and never reaches the
// caller: the level state driver calls from inside the ball's physics callbacks. One copy lives
// for the process.
class GameEventManager : public engine::Component {
  public:
    static engine::Handle<GameEventManager> Instance;

    void onWake() override;
    // Nothing while the second analytics service has not reported itself initialised.
    void LevelEvent(LevelState levelState, int levelNumber);
    void LevelSummaryEvent(LevelSummary levelSummaryState);
    void ShopEvent(ShopState shopState);
    void FailEvent(FailState failState, int levelNumber);
    void AdEvent(const std::string& adType);
};
