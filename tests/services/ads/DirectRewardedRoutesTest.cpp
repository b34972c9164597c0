#include <gtest/gtest.h>

#include "sdk/analytics/AttributionSdk.h"
#include "services/ads/AdRevenueLabels.h"
#include "services/ads/AdsIds.h"
#include "support/DirectAdsWorld.h"
#include "support/ServicesWorld.h"

using testing_support::DirectAdsWorld;
using testing_support::RewardOutcomes;

namespace {

enum class Outcome { gave, cancelled, none };

// Every rewarded route that reaches the direct formats, with the mediated side empty: one
// request, exactly one outcome, and the substitute flag left clear for the next interstitial.
TEST(DirectRewardedRoutes, EveryRouteEndsInExactlyOneOutcome) {
    struct Case {
        const char* name;
        AdType request;
        bool lpAndDirect, directReward, onlyDirect;
        bool adsOn, interstitialFills, rewardedFills;
        double rewardedCloseAfter;
        Outcome expected;
    };
    const Case cases[] = {
        {"substitute by the direct interstitial", AdType::REWARDED, true, false, false, true, true, true, 5.5,
         Outcome::gave},
        {"substitute with ads off", AdType::REWARDED, true, false, false, false, true, true, 5.5, Outcome::gave},
        {"substitute falls back to the direct rewarded", AdType::REWARDED, true, false, false, true, false, true, 5.5,
         Outcome::gave},
        {"substitute finds nothing", AdType::REWARDED, true, false, false, true, false, false, 5.5, Outcome::none},
        {"direct rewarded fall-back", AdType::REWARDED, false, true, false, true, true, true, 5.5, Outcome::gave},
        {"direct rewarded closed early", AdType::REWARDED, false, true, false, true, true, true, 2.0,
         Outcome::cancelled},
        {"direct rewarded only", AdType::REWARDED, false, false, true, true, true, true, 5.5, Outcome::gave},
        {"direct rewarded without fill", AdType::REWARD_ADMOB, false, false, false, true, true, false, 5.5,
         Outcome::none},
        {"direct rewarded interstitial", AdType::REWARDED_INTERSTITIAL_ADMOB, false, false, false, true, true, true,
         5.5, Outcome::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DirectAdsWorld world;
        AppOpenAdManager::ConfigOpenApp = false;
        world.mediationProfile().rewarded.fill = false;
        world.mediationProfile().interstitial.fill = false;
        world.profile().interstitial.fill = c.interstitialFills;
        world.profile().rewarded.fill = c.rewardedFills;
        world.profile().rewarded.closeAfterSeconds = c.rewardedCloseAfter;
        world.start();
        world.ads().CallLpIntersititialAndAdmobIntersititial = c.lpAndDirect;
        world.ads().CallAdmobReward = c.directReward;
        world.ads().callOnlyAdmob = c.onlyDirect;
        world.seconds(10.0);  // both direct formats preloaded
        if (!c.adsOn) AdConstants::disableAds();
        RewardOutcomes outcomes;
        world.ads().ShowAd(c.request);
        world.seconds(8.0);
        EXPECT_EQ(outcomes.total(), 1);
        const Outcome got = outcomes.gave ? Outcome::gave : outcomes.cancelled ? Outcome::cancelled : Outcome::none;
        EXPECT_EQ(got, c.expected);
        EXPECT_FALSE(AdConstants::isShowingLPIntersititialReward);
    }
}

// A used interstitial is never shown again: a request right after its close finds none and loads.
TEST(DirectRewardedRoutes, AUsedInterstitialIsNotShownTwice) {
    DirectAdsWorld world;
    AppOpenAdManager::ConfigOpenApp = false;
    world.start();
    world.seconds(5.0);
    world.ads().ShowAd(AdType::INTERSTITIAL_ADMOB);
    world.seconds(6.0);
    ASSERT_EQ(DirectAdsWorld::count("InterstitialClosed"), 1);
    world.ads().ShowAd(AdType::INTERSTITIAL_ADMOB);
    world.frames(3);
    EXPECT_EQ(DirectAdsWorld::count("ShowInterstitial"), 1);
    world.direct().LoadAdmobInterstitialAd();  // one load in flight at a time
    EXPECT_EQ(DirectAdsWorld::count("LoadInterstitial"), 2);
}

// The log names no ad unit and no response in full; the paid events reach the attribution
// service through the analytics hub, one ad-revenue report per paid ad.
TEST(DirectRewardedRoutes, PaidEventsReachTheRevenueReportAndIdsStayOutOfTheLog) {
    DirectAdsWorld world;
    world.start();
    world.seconds(16.0);  // the cold-start app-open ad held the scaled preload timers for 4.5 s
    world.ads().ShowAd(AdType::REWARD_ADMOB);
    world.seconds(7.0);
    std::vector<std::string> revenue;
    for (const auto& e : sdk::SdkJournal::entries()) {
        if (e.sdk != sdk::AttributionSdk::kJournalName || e.name != "LogAdRevenue") continue;
        for (const auto& f : e.fields)
            if (f.key == "parameters") revenue.push_back(std::get<std::string>(f.value));
    }
    // The mediation SDK's banner earns too; only the direct formats' reports count here.
    std::erase_if(revenue, [](const std::string& p) {
        return p.find(std::string("\"mediation_network\":\"") + AdRevenueLabels::kMobileAdsLayer) == std::string::npos;
    });
    ASSERT_EQ(revenue.size(), 2u);
    EXPECT_NE(revenue[0].find("\"ad_type\":\"OPEN_AD\""), std::string::npos) << revenue[0];
    EXPECT_NE(revenue[1].find("\"ad_type\":\"REWARD_ADMOB\""), std::string::npos) << revenue[1];
    EXPECT_NE(revenue[1].find("\"revenue\":0.0015"), std::string::npos) << revenue[1];
    std::vector<std::string> responses;
    for (const auto& e : sdk::SdkJournal::entries())
        for (const auto& f : e.fields)
            if (f.key == "responseId") responses.push_back(std::get<std::string>(f.value));
    ASSERT_FALSE(responses.empty());
    for (const auto& line : world.log.lines()) {
        for (const std::string& secret :
             {AdsIds::RewardAdUnitIdAdmob(), AdsIds::InterstitialAdUnitIdAdmob(), AdsIds::AppOpenAdTier1()})
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        for (const std::string& response : responses) EXPECT_EQ(line.text.find(response), std::string::npos);
    }
}

}  // namespace
