/*
 * Runs the ad controller and the analytics hub together and reads the sent events back from the
 * journal. Each test notes the journal size first and looks only at entries after it, so start-up
 * traffic does not count. The hub must be ready before an ad is shown, as its gate decides whether
 * anything is sent.
 */
#include <gtest/gtest.h>

#include "services/analytics/TavixAnalysisManager.h"
#include "support/AnalyticsWorld.h"
#include "support/ServicesWorld.h"

using testing_support::AnalyticsWorld;
using testing_support::ServicesWorld;

namespace {

std::vector<std::string> analyticsNames(std::size_t from) {
    std::vector<std::string> out;
    for (const auto& e : AnalyticsWorld::sent("analytics", from)) out.push_back(e.name);
    return out;
}

// The ad controller reports each show point to the hub just before the show, each banner load,
// and hands every mediation impression record on as revenue.
TEST(AdAnalyticsWiring, ShowsBannerLoadsAndImpressionsReachTheHub) {
    ServicesWorld world;
    world.create("TavixAnalysisManager").add<TavixAnalysisManager>();
    world.untilReady();
    ASSERT_TRUE(TavixAnalysisManager::ready());

    std::size_t from = AnalyticsWorld::journalSize();
    world.ads().ShowBannerAd(BannerAdTypes::BANNER);
    // Time for the banner to load, since the load is what gets reported and not the call.
    world.seconds(1.5);
    EXPECT_EQ(analyticsNames(from), (std::vector<std::string>{"ad_banner"}));

    from = AnalyticsWorld::journalSize();
    world.clockForward(11.0);  // past the interstitial spacing
    world.ads().ShowAd(AdType::INTERSTITIAL);
    world.seconds(7.0);
    world.ads().ShowAd(AdType::REWARDED);
    world.seconds(7.0);
    EXPECT_EQ(analyticsNames(from),
              (std::vector<std::string>{"ad_interstitial", "ad_impression", "ad_rewarded", "ad_impression"}));
    // One revenue entry for each of the two impressions; the show events themselves do not go to
    // attribution.
    EXPECT_EQ(AnalyticsWorld::sent("attribution", from).size(), 2u);
}

TEST(AdAnalyticsWiring, ARewardSubstituteIsReportedAsSuch) {
    sdk::MediationProfile noRewarded;
    // With no rewarded fill, and CallLpIntersititial switched on below, the rewarded request is
    // answered by an interstitial and logged under a name of its own.
    noRewarded.rewarded.fill = false;
    ServicesWorld world(noRewarded);
    world.create("TavixAnalysisManager").add<TavixAnalysisManager>();
    world.ads().CallLpIntersititial = true;
    world.untilReady();
    const std::size_t from = AnalyticsWorld::journalSize();
    world.ads().ShowAd(AdType::REWARDED);
    world.seconds(7.0);
    EXPECT_EQ(analyticsNames(from), (std::vector<std::string>{"ad_interstitial_rewarded", "ad_impression"}));
}

}  // namespace
