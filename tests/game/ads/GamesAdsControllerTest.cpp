/*
 * Drives the interstitial pacing through the same static events that the ball and the level raise,
 * then reads the outcome from the trace and the static counters. A test sets the pacing values if
 * it needs them, builds a level, raises a pass or fail, and then ends the level. The pass or fail
 * has to come before the end, because the end is where the counts are tested.
 */
#include <gtest/gtest.h>

#include "game/ads/GamesAdsController.h"
#include "game/ball/BallController.h"
#include "game/level/GameManager.h"
#include "services/ads/GenericVariables.h"
#include "store/GameConstants.h"
#include "support/ServicesWorld.h"
#include "support/TraceQuery.h"

using testing_support::ServicesWorld;
using testing_support::traceLines;
using velmora::BallController;
using velmora::GameConstants;
using velmora::GameManager;
using velmora::GamesAdsController;

namespace {

// The ad controller and one level's pacing component; each level() call rebuilds the pacing as
// the game scene's reload does, keeping the process-wide counters (fresh with the world's reset).
class Pacing : public ::testing::Test {
  protected:
    ServicesWorld world;
    engine::Entity* scene = nullptr;

    void level(int number) {
        if (scene) world.runtime.destroy(*scene);
        GameConstants::setLevelNumber(number);
        scene = &world.create("GamesAdsController");
        scene->add<GamesAdsController>();
        world.frame();
    }
    void pass() { BallController::Onpassed.raise(); }
    void fail() { BallController::Onfailed.raise(); }
    // The level's end after it has run `seconds` of wall time.
    void end(double seconds = 1.0) {
        world.clockForward(seconds);
        GameManager::LevelEnd.raise();
    }
    // Counts requests in the trace, whether or not an ad followed. The total runs over the whole
    // test, so later expectations include earlier requests.
    int interstitials() {
        int n = 0;
        for (const auto& line : traceLines(world.runtime.trace(), "ShowAd"))
            if (line.find("INTERSTITIAL") != std::string::npos) ++n;
        return n;
    }
    static void remote(int start, int passes, int fails, int delay) {
        GenericVariables::Ad_Start_Level = start;
        GenericVariables::Ad_Level_Pass_Frequency = passes;
        GenericVariables::Ad_Level_Fail_Frequency = fails;
        GenericVariables::Ad_delay = delay;
    }
};

TEST_F(Pacing, WithoutARemoteRecordEveryEndAfterTheFirstLevelAsks) {
    level(0);
    pass();
    end();
    EXPECT_EQ(interstitials(), 0);
    level(1);
    pass();
    end();
    level(2);
    fail();
    end();
    EXPECT_EQ(interstitials(), 2);
}

TEST_F(Pacing, StartLevelAndFrequenciesFromTheRemoteRecord) {
    remote(3, 2, 3, 0);
    // The ends of levels 0 to 3 never ask, but their passes still count.
    for (int n = 0; n <= 3; ++n) {
        level(n);
        pass();
        end();
    }
    EXPECT_EQ(interstitials(), 0);
    EXPECT_EQ(GamesAdsController::passed, 4);
    level(4);
    pass();
    end();
    // The count is 5 here against a frequency of 2, so reaching or passing the frequency is
    // enough; an exact match or a multiple is not needed. Asking sets it back to 0.
    EXPECT_EQ(interstitials(), 1);
    EXPECT_EQ(GamesAdsController::passed, 0);
    // A fail between two passes starts the pass count again.
    level(5);
    pass();
    end();
    level(5);
    fail();
    end();
    level(5);
    pass();
    end();
    EXPECT_EQ(interstitials(), 1);
    // Pass, fail, pass leaves 1 rather than 2, so the request waits for the pass in level 6.
    EXPECT_EQ(GamesAdsController::passed, 1);
    level(6);
    pass();
    end();
    EXPECT_EQ(interstitials(), 2);
}

TEST_F(Pacing, EveryFailEventCountsAndEachEndTestsAgain) {
    remote(0, 5, 3, 0);
    level(1);
    fail();
    end();
    fail();  // a keeper touch after the failure
    end();
    // Two fails in one level count as 2, and the count outlives the rebuild, so the next level's
    // single fail reaches 3 and asks.
    EXPECT_EQ(GamesAdsController::failed, 2);
    EXPECT_EQ(interstitials(), 0);
    level(1);
    fail();
    end();
    EXPECT_EQ(interstitials(), 1);
    EXPECT_EQ(GamesAdsController::failed, 0);
}

TEST_F(Pacing, AShortLevelAsksForNothingAndKeepsItsCounts) {
    remote(0, 1, 1, 30);
    level(5);
    pass();
    // Half a second short of the 30 second delay: no request, and the pass stays counted. Exactly
    // 30 seconds is enough.
    end(29.5);
    EXPECT_EQ(interstitials(), 0);
    EXPECT_EQ(GamesAdsController::passed, 1);
    level(5);
    pass();
    end(30.0);
    EXPECT_EQ(interstitials(), 1);
}

TEST_F(Pacing, CountersAreClearedEvenWhenTheControllerSpacingRefusesTheAd) {
    level(3);
    pass();
    end();
    level(3);
    pass();
    end();  // within the controller's spacing of the first
    // The refused second request is still traced, hence 2. The counter is cleared by asking, not
    // by an ad being shown.
    EXPECT_EQ(interstitials(), 2);
    EXPECT_EQ(GamesAdsController::passed, 0);
}

TEST_F(Pacing, TheBannerIsAskedForOnceAndOnlyWhenAControllerIsThere) {
    world.runtime.destroy(world.ads().entity());
    world.frame();
    level(0);
    // With no controller the flag stays false, so a later level can still ask once one exists.
    EXPECT_FALSE(GamesAdsController::isBannerRequested);
    world.create("AdController").add<AdController>();
    level(0);
    level(1);
    EXPECT_TRUE(GamesAdsController::isBannerRequested);
    EXPECT_EQ(traceLines(world.runtime.trace(), "ShowBannerAd").size(), 1u);
}

TEST_F(Pacing, AFinishedLevelHearsNothing) {
    level(1);
    world.runtime.destroy(*scene);
    // Cleared so that a later level() call would not destroy the same entity again.
    scene = nullptr;
    world.frame();
    pass();
    end();
    // Level 1 would have asked at its end, as the first test shows, so zero here means the
    // destroyed component no longer receives the events.
    EXPECT_EQ(GamesAdsController::passed, 0);
    EXPECT_EQ(interstitials(), 0);
}

}  // namespace
