/*
 * Checks when the controller shows, refuses, reloads and replaces its mediated interstitial, and
 * how that same ad stands in for a rewarded video. Ordinary requests must wait out a spacing
 * measured on the wall clock, so tests move that clock forward before they expect a card. Failed
 * loads are retried after growing waits, each with a new ad object. A substitute request instead
 * ends in a reward outcome and must leave its flag clear. Results are read from the SDK journal,
 * the log and the outcome counters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sdk/ads/MediationInterstitialAd.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdsIds.h"
#include "support/ServicesWorld.h"

using testing_support::journalTimes;
using testing_support::RewardOutcomes;
using testing_support::ServicesWorld;

namespace {

// The tests take this line in the log as proof that spacing caused a refusal, so it must match the
// logged text character for character.
constexpr const char* kDelayLine = "-------- Interstitial Ad retur due to ad delay --------";

sdk::MediationProfile noInterstitialFill() {
    sdk::MediationProfile p;
    p.interstitial.fill = false;
    return p;
}

TEST(MediatedInterstitial, SpacingRefusesRightAfterStartAndAtExactlyAdDelayThenShows) {
    ServicesWorld world;
    world.untilReady();
    // With an ad ready, the refusals below can come from the spacing and not from an empty slot.
    ASSERT_TRUE(world.ads().interstitialAd()->isAdReady());

    world.ads().ShowAd(AdType::INTERSTITIAL);  // 2 s after wake-up
    EXPECT_TRUE(world.log.contains(kDelayLine));

    // The test is "now <= stamp + adDelay": exactly adDelay after the stamp is still too early.
    world.log.clear();
    // The clock is set from the controller's own stamp, not moved by a step, so the request lands
    // exactly on the boundary.
    world.runtime.app().clock().set(
        engine::WallClock::plusSeconds(world.ads().currentTime_Interstitial, AdConstants::adDelay));
    // Start-up has already journaled a creation, so the checks count from this position onwards.
    const std::size_t from = world.journalSize();
    world.ads().ShowAd(AdType::INTERSTITIAL);
    EXPECT_TRUE(world.log.contains(kDelayLine));
    EXPECT_FALSE(world.journaled("ShowInterstitial", from));
    EXPECT_FALSE(world.journaled("CreateInterstitial", from));  // a refusal starts no load

    // One millisecond past the boundary is enough for the same request to show.
    world.clockForward(0.001);
    world.ads().ShowAd(AdType::INTERSTITIAL);
    EXPECT_TRUE(world.journaled("ShowInterstitial", from));
    EXPECT_TRUE(world.mediation().fullScreenShowing());
}

TEST(MediatedInterstitial, ASecondShowFiveSecondsAfterTheFirstClosedIsRefused) {
    ServicesWorld world;
    world.untilReady();
    // Wake-up starts the spacing too, so it has to run out before the first show can succeed.
    world.clockForward(AdConstants::adDelay + 1.0);
    world.ads().ShowAd(AdType::INTERSTITIAL);
    world.seconds(5.5 + 5.0);  // the card closes by itself after 5.5 s; the next one loads meanwhile
    ASSERT_FALSE(world.mediation().fullScreenShowing());
    // The next ad is loaded by now, which leaves the spacing as the reason for the refusal.
    ASSERT_TRUE(world.ads().interstitialAd()->isAdReady());
    world.log.clear();
    world.ads().ShowAd(AdType::INTERSTITIAL);
    EXPECT_TRUE(world.log.contains(kDelayLine));
    EXPECT_FALSE(world.mediation().fullScreenShowing());
}

TEST(MediatedInterstitial, LoadFailuresBackOffTwoFourEightUpToSixtyFourAndASuccessResetsTheCount) {
    ServicesWorld world(noInterstitialFill());
    world.seconds(205.0);  // the seventh reload starts at 197.5 s
    const auto failed = journalTimes("InterstitialLoadFailed");
    const auto loads = journalTimes("LoadInterstitial");
    ASSERT_GE(failed.size(), 7u);
    // The wait doubles with each failure and stays at 64 s from the sixth on. Load n + 1 is the
    // retry of failure n, because load 0 is the first attempt and follows no failure.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (int n = 0; n < 7; ++n) {
        SCOPED_TRACE("failure " + std::to_string(n + 1));
        EXPECT_NEAR(loads[static_cast<std::size_t>(n) + 1] - failed[static_cast<std::size_t>(n)], expected[n], 0.05);
    }

    sdk::MediationProfile filling = noInterstitialFill();
    filling.interstitial.fill = true;
    world.mediation().setProfile(filling);
    // The load that starts at 197.5 s fails at 198.5 s, so the next starts at 262.5 s and fills
    // about 1 s later. Waiting from 205 s to 271 s covers it.
    world.seconds(66.0);
    EXPECT_EQ(world.ads().interstitialRetryAttempt, 0);
    ASSERT_TRUE(world.ads().interstitialAd()->isAdReady());
}

TEST(MediatedInterstitial, AReplacedInterstitialObjectIsDestroyedBeforeTheNewOneIsMade) {
    ServicesWorld world(noInterstitialFill());
    world.seconds(4.0);  // the first load failed at 1.5 s, the second one starts 2 s later
    // The journal's own order is compared here, since times could not separate calls made in the
    // same frame.
    const auto names = world.journal();
    std::vector<std::string> lifecycle;
    for (const auto& n : names)
        if (n == "CreateInterstitial" || n == "DestroyInterstitial" || n == "LoadInterstitial") lifecycle.push_back(n);
    EXPECT_EQ(lifecycle, (std::vector<std::string>{"CreateInterstitial", "LoadInterstitial", "DestroyInterstitial",
                                                   "CreateInterstitial", "LoadInterstitial"}));
}

TEST(MediatedInterstitial, ADestroyedInterstitialAnswersNothingMore) {
    ServicesWorld world;
    // This object is made outside the controller, so no controller handler or retry takes part in
    // the result.
    sdk::MediationInterstitialAd ad("interstitial0001");
    int answers = 0;
    ad.loaded.add(&answers, [&answers](const sdk::MediationAdInfo&) { ++answers; });
    ad.loadFailed.add(&answers, [&answers](const sdk::MediationError&) { ++answers; });
    ad.loadAd();
    // The object goes while its load is in flight; the 3 s that follow are longer than a load
    // takes, so a late answer would be counted.
    ad.destroyAd();
    world.seconds(3.0);
    EXPECT_EQ(answers, 0);
}

TEST(MediatedInterstitial, TheSubstituteGrantsOnCloseHoweverBrieflyWatchedEvenWithAdsOff) {
    sdk::MediationProfile p;
    // Without a rewarded video the request moves on to the interstitial as its substitute.
    p.rewarded.fill = false;
    ServicesWorld world(p);
    RewardOutcomes outcomes;
    world.ads().CallLpIntersititial = true;
    world.untilReady();
    AdConstants::disableAds();
    // The clock has not been moved since start-up, so this also shows that the substitute is not
    // held back by the spacing that refuses an ordinary interstitial at this point.
    world.ads().ShowAd(AdType::REWARDED);
    ASSERT_TRUE(world.mediation().fullScreenShowing());
    world.frame();
    world.mediation().card()->close();  // closed at once
    world.frames(3);
    EXPECT_EQ(outcomes.gave, 1);
    EXPECT_EQ(outcomes.total(), 1);
    EXPECT_FALSE(AdConstants::isShowingLPIntersititialReward);
}

TEST(MediatedInterstitial, ASubstituteWithNoInterstitialEndsWithNoAdOnceAndClearsItsFlag) {
    sdk::MediationProfile p = noInterstitialFill();
    p.rewarded.fill = false;
    ServicesWorld world(p);
    RewardOutcomes outcomes;
    world.ads().CallLpIntersititial = true;
    world.untilReady();
    world.ads().ShowAd(AdType::REWARDED);
    // No frame runs between the request and this check, so the outcome has to be raised inside the
    // call.
    EXPECT_EQ(outcomes.none, 1);
    EXPECT_EQ(outcomes.total(), 1);
    // A flag left set could make the next ordinary interstitial count as a reward.
    EXPECT_FALSE(AdConstants::isShowingLPIntersititialReward);
}

TEST(MediatedInterstitial, TheGameIsHeldAtTimeScaleZeroWhileTheCardShowsAndGetsItsScaleBack) {
    ServicesWorld world;
    world.untilReady();
    world.clockForward(AdConstants::adDelay + 1.0);
    // A scale other than 1 shows that the earlier value is restored and not simply reset to normal
    // speed.
    world.runtime.time().timeScale = 0.5;
    world.ads().ShowAd(AdType::INTERSTITIAL);
    EXPECT_EQ(world.runtime.time().timeScale, 0.0);
    const double gameTime = world.runtime.time().time;
    world.seconds(3.0);
    EXPECT_EQ(world.runtime.time().time, gameTime);
    // Together the two waits make 6 s of real time, past the card's own close at 5.5 s, although
    // game time stands still.
    world.seconds(3.0);
    EXPECT_FALSE(world.mediation().fullScreenShowing());
    EXPECT_EQ(world.runtime.time().timeScale, 0.5);
}

TEST(MediatedInterstitial, TheLogNeverShowsTheAppKeyOrAnAdUnitIdInFull) {
    ServicesWorld world;
    world.untilReady();
    world.clockForward(AdConstants::adDelay + 1.0);
    world.ads().ShowAd(AdType::INTERSTITIAL);
    // Seven seconds take in the show, the close at 5.5 s and the load after it, so the lines
    // logged by each are searched.
    world.seconds(7.0);
    const sdk::MediationAdInfo info{AdsIds::InterstitialAdUnitId(), "interstitial"};
    EXPECT_EQ(info.toText().find(info.adUnitId), std::string::npos);
    for (const auto& line : world.log.lines()) {
        EXPECT_EQ(line.text.find(AdsIds::SDKKey()), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(AdsIds::InterstitialAdUnitId()), std::string::npos) << line.text;
    }
}

}  // namespace
