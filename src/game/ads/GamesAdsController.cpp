#include "game/ads/GamesAdsController.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "game/ball/BallController.h"
#include "game/level/GameManager.h"
#include "services/ads/AdController.h"
#include "services/ads/GenericVariables.h"
#include "store/GameConstants.h"

namespace velmora {

using engine::Log;

void GamesAdsController::resetProcessState() {
    isBannerRequested = false;
    passed = 0;
    failed = 0;
}

namespace {
const engine::ProcessState::Registration kProcessState("GamesAdsController", &GamesAdsController::resetProcessState);
}  // namespace

void GamesAdsController::onEnable() {
    subscriptions().add(BallController::Onpassed, this, &GamesAdsController::OnLevelPassed);
    subscriptions().add(BallController::Onfailed, this, &GamesAdsController::OnLevelFAiled);
    subscriptions().add(GameManager::LevelEnd, this, &GamesAdsController::LevelEnd);
    onenableTime = runtime().app().clock().localNow();
}

void GamesAdsController::onStart() {
    // Without a controller (the game scene started on its own) the next level's start asks again.
    if (isBannerRequested || !AdController::instance) return;
    isBannerRequested = true;
    AdController::instance->ShowBannerAd(BannerAdTypes::BANNER);
}

void GamesAdsController::OnLevelPassed() {
    Log::info("LEVEL PASSED");
    ++passed;
    failed = 0;
}

void GamesAdsController::OnLevelFAiled() {
    Log::info("LEVEL FAILED");
    passed = 0;
    ++failed;
}

void GamesAdsController::LevelEnd() {
    const double elapsed = engine::WallClock::secondsBetween(onenableTime, runtime().app().clock().localNow());
    if (elapsed < GenericVariables::Ad_delay) return;
    Log::info("level ran " + std::to_string(elapsed) + " s");
    // The stored number of the level just played: the level-complete screen raises it only later.
    if (GameConstants::getLevelNumber() <= GenericVariables::Ad_Start_Level) return;
    if (!AdController::instance) return;
    if (passed >= GenericVariables::Ad_Level_Pass_Frequency || failed >= GenericVariables::Ad_Level_Fail_Frequency) {
        // Cleared whether or not the controller's own spacing then lets an ad show.
        passed = 0;
        failed = 0;
        AdController::instance->ShowAd(AdType::INTERSTITIAL);
    }
}

}  // namespace velmora
