/*
 * Checks that a screen can hand over an action with a rewarded-ad request and have it run at the
 * next grant. The facade holds at most one pending action: a new request replaces it, while a
 * grant, an empty request, the loss of its screen or a scene change ends it. Grants are raised
 * straight on AdController, so no ad has to play, and requests are counted from the runtime trace.
 * A request refused for lack of internet leaves the earlier action in place.
 */
#include <gtest/gtest.h>

#include "services/ads/RewardManager.h"
#include "support/ServicesWorld.h"
#include "support/TraceQuery.h"

using testing_support::ServicesWorld;
using testing_support::traceLines;

namespace {

// A screen that asks through the facade.
struct Screen : engine::Component {};

struct Facade : ::testing::Test {
    ServicesWorld world;
    RewardManager& facade = world.create("RewardManager").add<RewardManager>();
    int ran = 0;
    Facade() { world.frame(); }

    RewardManager::Action count() {
        return [this] { ++ran; };
    }
    // Counts the ShowAd lines of the whole trace, so the number is a running total since the world
    // was built.
    std::size_t requests() { return traceLines(world.runtime.trace(), "ShowAd").size(); }
    static void grant() { AdController::gaveRewardMethod.raise(); }
};

TEST_F(Facade, TheActionRunsAtTheNextGrantOnce) {
    facade.ShowRewardAd(count());
    EXPECT_EQ(requests(), 1u);
    grant();
    // The first grant used up the action, so this one finds nothing to run and only leaves the log
    // line checked below.
    grant();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(world.log.contains("No method has beed call to"));
}

TEST_F(Facade, AnEmptyActionAsksForNothingAndClearsWhatWasPending) {
    facade.ShowRewardAd(count());
    facade.ShowRewardAd(nullptr);
    EXPECT_TRUE(world.log.contains("No method has beed subscribe"));
    EXPECT_EQ(requests(), 1u);
    EXPECT_FALSE(RewardManager::hasPending());
}

TEST_F(Facade, OnlyTheLatestRequestIsPendingAndAnyGrantRunsIt) {
    int first = 0;
    facade.ShowRewardAd([&first] { ++first; });
    facade.ShowRewardedInterstitial(count());
    AdController::noRewardedVideoMethod.raise();  // a no-ad answer keeps it pending
    EXPECT_TRUE(RewardManager::hasPending());
    grant();  // a screen's own rewarded request granted
    EXPECT_EQ(first, 0);
    EXPECT_EQ(ran, 1);
}

TEST_F(Facade, WithoutInternetTheRequestIsRefusedAndAnEarlierOneStays) {
    facade.ShowRewardAd(count());
    // Cut off only after the first request, so that one is already pending and its ShowAd is the
    // single one counted.
    world.runtime.app().setInternetReachability(engine::Reachability::NotReachable);
    int second = 0;
    facade.ShowRewardAd([&second] { ++second; });
    EXPECT_TRUE(world.log.contains("No Internet Available"));
    EXPECT_EQ(requests(), 1u);
    grant();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(Facade, APendingActionDiesWithItsScreen) {
    // Both rounds share one facade and one counter, so the second also shows that the first left
    // nothing behind.
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "screen destroyed" : "screen disabled");
        Screen& screen = world.create("Screen").add<Screen>();
        world.frame();
        facade.ShowRewardAd(count(), &screen);
        if (destroyed)
            world.runtime.destroy(screen.entity());
        else
            screen.setEnabled(false);
        // The frame lets the destruction or disabling take effect before the grant is raised.
        world.frame();
        grant();
        EXPECT_EQ(ran, 0);
        EXPECT_FALSE(RewardManager::hasPending());
    }
}

TEST_F(Facade, AnEnabledScreenGetsItsReward) {
    Screen& screen = world.create("Screen").add<Screen>();
    world.frame();
    facade.ShowRewardAd(count(), &screen);
    grant();
    EXPECT_EQ(ran, 1);
}

TEST_F(Facade, ASceneChangeDropsThePendingAction) {
    // Facade and ad controller are kept across the load; otherwise the action could be lost simply
    // because its holder was gone with the old scene.
    world.runtime.markPersistent(facade.entity());
    world.runtime.markPersistent(world.ads().entity());
    world.runtime.addScene("Other", [](engine::Runtime&) {});
    facade.ShowRewardAd(count());
    world.runtime.loadScene("Other");
    world.frame();
    grant();
    EXPECT_EQ(ran, 0);
}

TEST_F(Facade, WithoutAnAdControllerNothingIsAskedOrLeftPending) {
    world.runtime.destroy(world.ads().entity());
    world.frame();
    facade.ShowRewardAd(count());
    EXPECT_FALSE(RewardManager::hasPending());
    EXPECT_EQ(requests(), 0u);
}

TEST_F(Facade, ASecondFacadeRemovesItself) {
    world.create("RewardManager2").add<RewardManager>();
    world.frame();
    // The facade from the fixture keeps the static Instance, and the newcomer is gone after one
    // frame.
    EXPECT_EQ(RewardManager::Instance.get(), &facade);
    EXPECT_EQ(world.runtime.findAll<RewardManager>().size(), 1u);
}

}  // namespace
