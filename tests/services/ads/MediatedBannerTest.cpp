/*
 * Drives the controller's mediated banner through show, load, hide, replacement and retry, and
 * checks each step against the SDK journal, the controller's flags and the strips in the scene. A
 * show request makes and loads a banner object when there is none, and otherwise asks the existing
 * object to display. The load result arrives as the world's time advances, so a test has to run
 * the world before it looks for a loaded banner. The fixtures bring the SDK up first and differ in
 * the fill they give the banner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "sdk/ads/MediationBannerAd.h"
#include "services/ads/AdConstants.h"
#include "support/ServicesWorld.h"

using testing_support::journalTimes;
using testing_support::ServicesWorld;

namespace {

sdk::MediationProfile bannerFill(bool fill) {
    sdk::MediationProfile p;
    p.banner.fill = fill;
    return p;
}

// Banner strips in the scene, shown or not.
int strips(ServicesWorld& world) {
    // A strip is told from other canvases by its entity name, so a banner object that is still
    // loading adds nothing to the count.
    int n = 0;
    for (const engine::Canvas* c : world.runtime.findAll<engine::Canvas>())
        if (c->entity().name() == sdk::MediationBannerAd::kStripName) ++n;
    return n;
}

struct Banner : ::testing::Test {
    explicit Banner(sdk::MediationProfile profile = {}) : world(std::move(profile)) { world.untilReady(); }
    ServicesWorld world;
    AdController& ads() { return world.ads(); }
    // The pointer is tested first, because the controller may hold no banner object yet.
    bool onScreen() { return ads().bannerAd() && ads().bannerAd()->visible(); }
    void show() { ads().ShowBannerAd(BannerAdTypes::BANNER); }
};

TEST_F(Banner, TheFirstShowOnlyLoadsAndTheNextOneShows) {
    show();
    EXPECT_EQ(journalTimes("CreateBanner").size(), 1u);
    world.seconds(2.0);
    ASSERT_TRUE(ads().bannerAd()->loaded());
    EXPECT_FALSE(onScreen());
    EXPECT_FALSE(ads().isBannerAdShowing);  // loaded is not on screen
    show();
    world.frames(2);
    EXPECT_TRUE(onScreen());
    EXPECT_TRUE(ads().isBannerAdShowing);
    // The second show reuses the loaded object, so the journal still holds the one load.
    EXPECT_EQ(journalTimes("LoadBanner").size(), 1u);
    EXPECT_EQ(strips(world), 1);
}

TEST_F(Banner, ShowOnLoadSuccessBringsItUpAsSoonAsItLoads) {
    ads().showBannerOnLoadSuccess = true;
    show();
    world.seconds(2.0);
    EXPECT_TRUE(onScreen());
    EXPECT_TRUE(ads().isBannerAdShowing);
}

TEST_F(Banner, AShowWhileTheFirstLoadIsInFlightStartsNoSecondLoad) {
    show();
    show();
    world.seconds(2.0);
    EXPECT_EQ(journalTimes("CreateBanner").size(), 1u);
    EXPECT_EQ(journalTimes("LoadBanner").size(), 1u);
    EXPECT_TRUE(onScreen());  // the second show was asked of the object before it loaded
}

TEST_F(Banner, HideKeepsTheObjectAndIsNotGatedByTheAdsSetting) {
    ads().showBannerOnLoadSuccess = true;
    show();
    world.seconds(2.0);
    ASSERT_TRUE(onScreen());
    // Writing the setting directly leaves the banner up, which lets the test separate the hide
    // from the ads switch.
    world.runtime.settings().setInt(AdConstants::adsKey, 0);  // turned off elsewhere, banner still up
    show();
    EXPECT_TRUE(onScreen());
    ads().HideBannerAd(BannerAdTypes::BANNER);
    EXPECT_FALSE(onScreen());
    EXPECT_FALSE(ads().isBannerAdShowing);
    // Ads go back on before the next show; the single creation counted below proves that hiding
    // kept the object.
    AdConstants::EnableAds();
    show();
    world.frames(2);
    EXPECT_TRUE(onScreen());
    EXPECT_EQ(journalTimes("CreateBanner").size(), 1u);
}

TEST_F(Banner, AReplacedBannerIsDestroyedFirst) {
    ads().showBannerOnLoadSuccess = true;
    show();
    world.seconds(2.0);
    ads().LoadBanner();
    world.frame();
    const auto destroyed = journalTimes("DestroyBanner"), created = journalTimes("CreateBanner");
    ASSERT_EQ(destroyed.size(), 1u);
    ASSERT_EQ(created.size(), 2u);
    // Both calls can carry the same time when they fall in one frame, so the comparison allows
    // equality.
    EXPECT_LE(destroyed[0], created[1]);
    EXPECT_EQ(strips(world), 0);  // the new one is not up until it loads
    world.seconds(2.0);
    EXPECT_EQ(strips(world), 1);
}

struct UnfilledBanner : Banner {
    UnfilledBanner() : Banner(bannerFill(false)) {}
};

TEST_F(UnfilledBanner, FailuresBackOffUntilTheFirstLoadAndNotAfter) {
    ads().showBannerOnIntialization = true;
    show();
    world.seconds(1.1);
    EXPECT_FALSE(ads().showBannerOnIntialization);  // cleared by the first result
    world.seconds(7.0);
    const auto loads = journalTimes("LoadBanner");
    const auto fails = journalTimes("BannerLoadFailed");
    // An answer takes about 1 s, so the loads start near 0, 3 and 8 s: the failure at 1 s plus 2,
    // then the failure at 4 s plus 4.
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_NEAR(loads[1] - fails[0], 2.0, 0.05);
    EXPECT_NEAR(loads[2] - fails[1], 4.0, 0.05);
    // The retry's banner displays itself on load only by the other switch.
    EXPECT_FALSE(ads().bannerAd()->displayOnLoad());
    // The third load fails near 9 s and the next one follows 8 s later, so it fills near 18 s,
    // inside the 19.1 s reached after this wait.
    world.mediation().setProfile(bannerFill(true));
    world.seconds(11.0);  // the load under way still fails; the one after it fills
    ASSERT_TRUE(ads().bannerAd()->loaded());
    EXPECT_EQ(ads().bannerRetryAttempt, 0);
    EXPECT_FALSE(onScreen());
    world.mediation().setProfile(bannerFill(false));
    // This is the fifth load. The 70 s that follow leave ample room for a retry, so a count still
    // at 5 shows that none was scheduled.
    ads().LoadBanner();
    world.seconds(70.0);
    EXPECT_EQ(journalTimes("LoadBanner").size(), 5u);  // the late failure schedules nothing
}

TEST(BannerSize, AdaptiveSpansTheScreenAndTheStandardOneDoesNot) {
    EXPECT_EQ(sdk::BannerSize::adaptiveFor({1080, 1920}).widthDp, 360);
    EXPECT_EQ(sdk::BannerSize::adaptiveFor({1080, 1920}).heightDp, 50);
    const auto wide = sdk::BannerSize::adaptiveFor({2400, 1080});
    // At 1080 pixels the width came to 360 dp, three pixels to the dp; this wider screen is held
    // to a lower bound, and its strip is 90 dp high instead of 50.
    EXPECT_GT(wide.widthDp, 728);
    EXPECT_EQ(wide.heightDp, 90);
    EXPECT_EQ(sdk::BannerSize::standard().widthDp, 320);
}

}  // namespace
