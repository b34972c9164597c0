#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/ball/BallController.h"
#include "game/screens/ResultScreensWorld.h"

using namespace velmora;
using testing_support::ResultScreensWorld;

namespace {

// Retry after failing the level stored as 3: the fade starts at once, the load 1 s after the
// press, and the same level is built again with nothing of the player's data changed.
TEST(LevelFailedScreen, RetryFadesAtOnceAndReloadsTheSameLevelASecondLater) {
    ResultScreensWorld w(3, 25, 1);
    BallController::Onfailed.raise();
    w.seconds(0.8);
    ASSERT_TRUE(w.gm().uiElements.levelFailedPanel->activeSelf());
    const double t0 = w.runtime.time().time;
    w.failed().ReloadlevelButton();
    w.frames(2);
    EXPECT_TRUE(w.fade().entity().activeSelf());
    EXPECT_GT(w.fade().alpha(), 0.0f);
    w.seconds(0.9);
    EXPECT_EQ(w.count("sceneReload"), 0u);
    w.seconds(0.2);
    ASSERT_EQ(w.count("sceneReload"), 1u);
    EXPECT_NEAR(w.firstAt("sceneReload") - t0, 1.0, 0.03);
    w.frames(2);
    const auto built = testing_support::traceLines(w.runtime.trace(), "levelBuilt");
    ASSERT_EQ(built.size(), 2u);
    EXPECT_NE(built.back().find(R"("level":3)"), std::string::npos);
    EXPECT_EQ(GameConstants::getLevelNumber(), 3);
    EXPECT_EQ(GameConstants::GetCoins(), 25);
    EXPECT_EQ(GameConstants::GetCollectedRewardKeys(), 1);
}

// A defender's touch, then the keeper's catch: the second failure's wait is still running when
// the player retries. The reload cancels it, so no further level end (and no interstitial) comes
// under the fade, and pressing again changes nothing.
TEST(LevelFailedScreen, ARetryCancelsALaterFailuresWaitAndReloadsOnce) {
    ResultScreensWorld w(2);
    BallController::Onfailed.raise();
    w.seconds(0.8);
    BallController::Onfailed.raise();
    w.seconds(0.1);
    engine::Button* retry = w.gm().uiElements.levelFailedPanel->findChild("RetryBtn")->get<engine::Button>();
    retry->click();
    retry->click();
    w.seconds(1.5);
    EXPECT_EQ(w.count("LevelEnd"), 1u);
    EXPECT_EQ(w.count("panelShown"), 1u);
    EXPECT_EQ(w.count("sceneReload"), 1u);
    EXPECT_EQ(w.count("sceneLoaded"), 2u);
}

}  // namespace
