/*
 * Checks where AdController sends each kind of ad request, as a table of kinds against two
 * settings: ads on or off, and callOnlyAdmob. For each cell checkTable builds a fresh world, sets
 * both switches, makes one request and has routeOf reduce what the journal, the log and the fake
 * direct formats recorded to one string. That string is compared with the expected one, so a
 * request that goes to two places or to none shows up as well. Two further tests cover the banner
 * entries and the trace line of a show request.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "services/ads/AdConstants.h"
#include "support/ServicesWorld.h"
#include "support/TraceQuery.h"

using testing_support::FakeDirectFormats;
using testing_support::ServicesWorld;

namespace {

// Where one request went: the mediated interstitial or rewarded video, the direct formats (their
// call), "auto" for the rewarded preload that the SDK does itself, or "" for nowhere.
std::string routeOf(ServicesWorld& world, std::size_t journalFrom, const FakeDirectFormats& direct) {
    // The parts are added in the fixed order of the checks below, not in the order the calls
    // happened, so "auto + loadAd REWARD_ADMOB" says nothing about which came first.
    std::string route;
    auto add = [&route](const std::string& part) { route += (route.empty() ? "" : " + ") + part; };
    if (world.journaled("ShowInterstitial", journalFrom)) add("mediated interstitial");
    if (world.journaled("ShowRewardedVideo", journalFrom)) add("mediated rewarded");
    if (world.journaled("CreateInterstitial", journalFrom)) add("load interstitial");
    // The log is searched from its beginning, unlike the journal, so the caller has to clear it
    // just before the request.
    if (world.log.contains("IS RW loading is AUTO")) add("auto");
    // Every call since the fake was built counts, which is why each case needs its own fake.
    for (const std::string& call : direct.calls) add(call);
    return route;
}

// Expected routes by case: ads on with callOnlyAdmob false, on with true, off with false, off with true.
struct DispatchRow {
    AdType type;
    std::array<const char*, 4> expected;
};

// Request is any callable taking the controller and a kind, so the same walk serves both ShowAd
// and LoadAd.
template <class Request>
void checkTable(const std::vector<DispatchRow>& rows, Request request) {
    for (const DispatchRow& row : rows) {
        for (int c = 0; c < 4; ++c) {
            // The column index carries both switches: 0 and 1 have ads on, 1 and 3 have
            // callOnlyAdmob set. For c = 2, 2 < 2 is false and 2 % 2 is 0, which gives ads off
            // with callOnlyAdmob false.
            const bool adsOn = c < 2, onlyDirect = c % 2 == 1;
            SCOPED_TRACE(std::string(adTypeName(row.type)) + (adsOn ? " ADS_KEY 1" : " ADS_KEY 0") +
                         (onlyDirect ? " callOnlyAdmob" : ""));
            ServicesWorld world;
            FakeDirectFormats direct;
            world.untilReady();
            world.clockForward(AdConstants::adDelay + 1.0);  // past the interstitial spacing
            // An "auto" line written during start-up would otherwise be taken for the result of
            // this request.
            world.log.clear();
            // Ads are turned off only after start-up, so all four columns begin from the same
            // ready state.
            if (!adsOn) AdConstants::disableAds();
            world.ads().callOnlyAdmob = onlyDirect;
            // Taken after both switches are set, so nothing journaled while preparing the case is
            // counted as the request's route.
            const std::size_t from = world.journalSize();
            request(world.ads(), row.type);
            EXPECT_EQ(routeOf(world, from, direct), row.expected[c]);
        }
    }
}

// Turning ads off stops the interstitial and static kinds but not the rewarded ones. callOnlyAdmob
// moves INTERSTITIAL and REWARDED to their direct counterparts, while STATIC stays mediated. The
// value 42 matches no listed kind and must go nowhere.
TEST(AdRequestDispatch, ShowAdRoutesEachKindByTheAdsSettingAndTheDirectOnlySwitch) {
    const char* mi = "mediated interstitial";
    const char* mr = "mediated rewarded";
    checkTable(
        {
            {AdType::STATIC, {mi, mi, "", ""}},
            {AdType::INTERSTITIAL, {mi, "showAd INTERSTITIAL_ADMOB true", "", ""}},
            {AdType::REWARDED, {mr, "showAd REWARD_ADMOB true", mr, "showAd REWARD_ADMOB true"}},
            {AdType::LP_INTERSTITIAL_REWARDED, {"", "", "", ""}},
            {AdType::OPEN_AD, {"", "", "", ""}},
            {AdType::SECOND_INTERSTITIAL, {"", "", "", ""}},
            {AdType::INTERSTITIAL_ADMOB, {"showAd INTERSTITIAL_ADMOB true", "showAd INTERSTITIAL_ADMOB true", "", ""}},
            {AdType::REWARDED_INTERSTITIAL_ADMOB,
             {"showAd REWARDED_INTERSTITIAL_ADMOB true", "showAd REWARDED_INTERSTITIAL_ADMOB true",
              "showAd REWARDED_INTERSTITIAL_ADMOB true", "showAd REWARDED_INTERSTITIAL_ADMOB true"}},
            {AdType::STATIC_ADMOB, {"showAd STATIC_ADMOB true", "showAd STATIC_ADMOB true", "", ""}},
            {AdType::REWARD_ADMOB,
             {"showAd REWARD_ADMOB true", "showAd REWARD_ADMOB true", "showAd REWARD_ADMOB true",
              "showAd REWARD_ADMOB true"}},
            {static_cast<AdType>(42), {"", "", "", ""}},
        },
        [](AdController& ads, AdType type) { ads.ShowAd(type); });
}

// Loading differs from showing in two places: REWARDED with callOnlyAdmob reports the automatic
// preload and also loads the direct format, and REWARD_ADMOB loads nothing although ShowAd can
// show it.
TEST(AdRequestDispatch, LoadAdRoutesEachKindByTheAdsSettingAndTheDirectOnlySwitch) {
    const char* li = "load interstitial";
    checkTable(
        {
            {AdType::STATIC, {li, li, "", ""}},
            {AdType::INTERSTITIAL, {li, "loadAd INTERSTITIAL_ADMOB", "", ""}},
            {AdType::REWARDED, {"auto", "auto + loadAd REWARD_ADMOB", "auto", "auto + loadAd REWARD_ADMOB"}},
            {AdType::SECOND_INTERSTITIAL, {"", "", "", ""}},
            {AdType::INTERSTITIAL_ADMOB, {"loadAd INTERSTITIAL_ADMOB", "loadAd INTERSTITIAL_ADMOB", "", ""}},
            {AdType::REWARD_ADMOB, {"", "", "", ""}},
            {AdType::OPEN_AD, {"", "", "", ""}},
        },
        [](AdController& ads, AdType type) { ads.LoadAd(type); });
}

// With ads off a banner can still be hidden or destroyed, so one that is already on screen can be
// taken away. ADAPTIVE_ADMOB reaches the direct formats as BANNER_ADMOB.
TEST(AdRequestDispatch, BannerEntriesGateOnlyTheShowAndReachTheDirectFormatsUnderTheirOwnKinds) {
    ServicesWorld world;
    FakeDirectFormats direct;
    world.ads().ShowBannerAd(BannerAdTypes::ADAPTIVE_ADMOB);
    world.ads().ShowBannerAd(BannerAdTypes::Mrec);  // nothing behind it on the mediated side
    world.ads().HideBannerAd(BannerAdTypes::Mrec);
    AdConstants::disableAds();
    EXPECT_EQ(direct.calls, (std::vector<std::string>{"ShowBannerAd BANNER_ADMOB"}));
    // Dropped because ads are now off; the list below gains only the hide and the destroy.
    world.ads().ShowBannerAd(BannerAdTypes::BANNER_ADMOB);
    world.ads().HideBannerAd(BannerAdTypes::ADAPTIVE_ADMOB);
    world.ads().DestroyBannerAd(BannerAdTypes::MREC_ADMOB);
    EXPECT_EQ(direct.calls, (std::vector<std::string>{"ShowBannerAd BANNER_ADMOB", "HideBannerAd BANNER_ADMOB",
                                                      "DestroyBannerAd MREC_ADMOB"}));
    EXPECT_TRUE(world.log.contains("-------- Mrec Banner show called--------"));
}

TEST(AdRequestDispatch, EveryRequestIsTracedWithItsKindName) {
    ServicesWorld world;
    // OPEN_AD has no route in the table above, yet it must leave a trace line, so tracing does not
    // depend on the request going anywhere.
    world.ads().ShowAd(AdType::OPEN_AD);
    world.ads().ShowAd(AdType::REWARDED);
    const auto lines = testing_support::traceLines(world.runtime.trace(), "ShowAd");
    // An assertion rather than an expectation, because the lines are indexed next.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"type\":\"OPEN_AD\""), std::string::npos);
    EXPECT_NE(lines[1].find("\"type\":\"REWARDED\""), std::string::npos);
}

}  // namespace
