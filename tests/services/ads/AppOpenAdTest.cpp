#include <gtest/gtest.h>

#include "services/ads/AdsIds.h"
#include "support/DirectAdsWorld.h"

using testing_support::DirectAdsWorld;

namespace {

// The app-open ad loads once the SDK is ready (1.5 s), arrives at 2.5 s, shows at once and
// closes by itself 4.5 s later.
constexpr double kColdStartDone = 8.0;

TEST(AppOpenAd, TheColdStartAdShowsOnceAndLaterLoadsWait) {
    DirectAdsWorld world;
    world.start();
    world.seconds(20.0);
    EXPECT_EQ(DirectAdsWorld::count("ShowAppOpen"), 1);
    EXPECT_GE(DirectAdsWorld::count("LoadAppOpen"), 2);  // the close loads the next one
    EXPECT_FALSE(world.appOpen().showShowOpenAdOnOpen);
    EXPECT_TRUE(world.appOpen().IsAdAvailable());
}

TEST(AppOpenAd, AResumeRightAfterOneOfTheGamesOwnAdsShowsNothingButTheNextOneDoes) {
    DirectAdsWorld world;
    world.start();
    world.seconds(kColdStartDone + 1.0);
    world.ads().ShowAd(AdType::INTERSTITIAL_ADMOB);
    world.seconds(7.0);  // shown and closed by itself
    ASSERT_EQ(DirectAdsWorld::count("ShowInterstitial"), 1);
    world.awayAndBack();
    EXPECT_EQ(DirectAdsWorld::count("ShowAppOpen"), 1);
    EXPECT_FALSE(AdConstants::resumeFromAds);
    world.awayAndBack();
    EXPECT_EQ(DirectAdsWorld::count("ShowAppOpen"), 2);
}

TEST(AppOpenAd, AnAdLoadedFourHoursAgoIsReloadedInsteadOfShown) {
    DirectAdsWorld world;
    world.start();
    world.seconds(kColdStartDone + 2.0);
    ASSERT_TRUE(world.appOpen().IsAdAvailable());
    const int loads = DirectAdsWorld::count("LoadAppOpen");
    world.runtime.app().clock().advance(4.0 * 3600.0);
    EXPECT_FALSE(world.appOpen().IsAdAvailable());
    world.awayAndBack();
    EXPECT_EQ(DirectAdsWorld::count("ShowAppOpen"), 1);
    EXPECT_EQ(DirectAdsWorld::count("LoadAppOpen"), loads + 1);
    world.seconds(2.0);
    world.awayAndBack();
    EXPECT_EQ(DirectAdsWorld::count("ShowAppOpen"), 2);
}

// Failing tiers pass the load down the waterfall at once; a success, or the end of it, returns
// it to tier 1, and after three failures nothing more is asked until the next trigger.
TEST(AppOpenAd, TheTierWaterfall) {
    struct Case {
        int failing;
        bool shows;
    };
    for (const Case c : {Case{0, true}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.failing);
        DirectAdsWorld world;
        const std::vector<std::string> tiers{AdsIds::AppOpenAdTier1(), AdsIds::AppOpenAdTier2(),
                                             AdsIds::AppOpenAdTier3()};
        world.profile().noFillAdUnits.assign(tiers.begin(), tiers.begin() + c.failing);
        world.start();
        world.seconds(5.0);
        EXPECT_EQ(DirectAdsWorld::count("LoadAppOpen"), std::min(3, c.failing + 1));
        EXPECT_EQ(world.appOpen().tierIndex, 1);
        EXPECT_EQ(DirectAdsWorld::count("ShowAppOpen"), c.shows ? 1 : 0);
    }
}

TEST(AppOpenAd, LoadsOneAtATime) {
    DirectAdsWorld world;
    AppOpenAdManager::ConfigOpenApp = false;
    world.start();
    world.seconds(1.6);  // the SDK is ready and the first load is in flight
    world.appOpen().LoadAOA();
    world.appOpen().LoadAOA();
    EXPECT_EQ(DirectAdsWorld::count("LoadAppOpen"), 1);
}

}  // namespace
