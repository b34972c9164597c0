#pragma once
#include "engine/core/Component.h"
#include "engine/platform/WallClock.h"

namespace velmora {

// The level-end interstitial pacing. Counts the ball's pass and fail events since the last
// request and, when the level state driver announces the level's end, asks the ad controller for
// an interstitial if the pacing values allow one; its first start in the process asks for the
// banner. The game scene is rebuilt for every level, so the counters and the banner flag are
// process-wide.
class GamesAdsController : public engine::Component {
  public:
    static inline bool isBannerRequested = false;
    static inline int passed = 0;  // pass events since the last request or fail event
    static inline int failed = 0;  // fail events since the last request or pass event; every one counts

    engine::WallClock::Instant onenableTime{};

    void onEnable() override;
    void onStart() override;

    // The process-wide counters back to a fresh launch (in-process tests and level runs).
    static void resetProcessState();

  private:
    void OnLevelPassed();
    void OnLevelFAiled();
    void LevelEnd();
};

}  // namespace velmora
