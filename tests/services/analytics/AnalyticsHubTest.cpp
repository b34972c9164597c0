/*
 * Drives the analytics hub through start-up, consent, ad-show events and paid impressions, and
 * compares what reaches three services: analytics, attribution and the second analytics service. A
 * start-up check opens a gate, and until then the hub sends and stores nothing. After that,
 * mobile-ads revenue is summed per kind in the settings before analytics hears of it, while
 * mediation revenue goes out at once. Attribution gets every impression singly, and the second
 * service those of a kind it takes. Results are read from a journal, often from a noted position
 * onwards.
 */
#include <gtest/gtest.h>

#include "sdk/analytics/SecondAnalyticsSdk.h"

#include "engine/core/NamedOps.h"
#include "sdk/ads/MediationTypes.h"
#include "sdk/analytics/AttributionSdk.h"
#include "services/ads/AdConstants.h"
#include "services/analytics/TavixByteBrewAnalyticsManager.h"
#include "support/AnalyticsWorld.h"
#include "support/ServicesWorld.h"
#include "support/TraceQuery.h"

using testing_support::AnalyticsWorld;
using testing_support::traceLines;

namespace {

// Counts the raises of a scene-bound event it is bound to.
struct Listener : engine::Component {
    int heard = 0;
    void Heard() { ++heard; }
    // The scene event binds by text, so the name in this table must match the one passed to
    // bind(). The table is static because callers receive a pointer to it.
    const engine::OpTable* operations() const override {
        static const engine::OpTable table = engine::OpTable::of<Listener>({{"Heard", &Listener::Heard}});
        return &table;
    }
};

// Builds a profile whose first dependency checks go wrong: the first count answers unavailable,
// the second fails at the call. checks(1, 1) therefore needs three attempts before the gate opens.
sdk::SdkProfile checks(int unavailable, int throwing) {
    sdk::SdkProfile p;
    p.analytics.unavailableChecks = unavailable;
    p.analytics.throwingChecks = throwing;
    return p;
}

// A mobile-ads impression whose value is in millionths of the currency unit, so 4000 stands for
// 0.004 EUR. The kind goes into format, which also selects the stored sum.
AdRevenueRecord mobileAds(const std::string& kind, std::int64_t micros) {
    AdRevenueRecord r;
    r.source = AdRevenueSource::MobileAds;
    r.format = kind;
    r.adUnit = "source-instance";
    r.valueMicros = micros;
    r.currency = "EUR";
    r.precision = sdk::AdValuePrecision::Precise;
    r.network = "AdapterClass";
    return r;
}

// Unavailable twice, then available; a check that fails at the call, then available; both.
// Every attempt raises the scene event, the next one comes 10 s after each attempt that did not
// open the gate, and nothing is sent while it is closed.
TEST(AnalyticsHub, StartUpRetriesEveryTenSecondsAndRaisesTheEventAfterEveryAttempt) {
    struct Case {
        int unavailable, throwing;
    };
    for (const Case c : {Case{2, 0}, Case{0, 1}, Case{1, 1}}) {
        SCOPED_TRACE("unavailable " + std::to_string(c.unavailable) + ", throwing " + std::to_string(c.throwing));
        sdk::SdkProfile profile = checks(c.unavailable, c.throwing);
        // With checks that take no time, the gap between two calls is the retry wait alone, which
        // keeps the 0.05 s tolerance below meaningful.
        profile.analytics.checkSeconds = 0.0;
        AnalyticsWorld world(profile);
        auto& listener = world.create("Listener").add<Listener>();
        auto& hub = world.create("TavixAnalysisManager").add<TavixAnalysisManager>();
        ASSERT_TRUE(hub.OnFirebaseInitialized.bind(listener, "Heard"));
        world.frame();
        // At most 400 steps of 0.1 s, so 40 s, while three attempts need about 20 s of waiting.
        // The bound keeps a gate that never opens from hanging the test.
        for (int i = 0; i < 400 && !hub.sendAnalytics; ++i) {
            // Called at every step while the gate is closed. The empty analytics journal checked
            // afterwards shows that these events are dropped and not queued for later.
            hub.AdAnalysis(AdType::INTERSTITIAL);
            world.seconds(0.1);
        }
        // The failed attempts plus the one that succeeds: two unavailable checks give 2 + 0 + 1 =
        // 3.
        const int attempts = c.unavailable + c.throwing + 1;
        EXPECT_TRUE(hub.sendAnalytics);
        EXPECT_EQ(listener.heard, attempts);
        EXPECT_TRUE(AnalyticsWorld::sent("analytics").empty());
        const auto calls = testing_support::journalTimes("CheckAndFixDependencies");
        ASSERT_EQ(calls.size(), static_cast<std::size_t>(attempts));
        for (std::size_t i = 1; i < calls.size(); ++i) EXPECT_NEAR(calls[i] - calls[i - 1], 10.0, 0.05);
        EXPECT_EQ(traceLines(world.runtime.trace(), "OnFirebaseInitialized").size(),
                  static_cast<std::size_t>(attempts));
        world.seconds(30.0);  // ready: no further attempt
        EXPECT_EQ(listener.heard, attempts);
    }
}

TEST(AnalyticsHub, ConsentAndCrashCollectionFollowThePlayersAnswer) {
    // -1 stands for a player who has not answered: nothing is stored, and the hub must treat that
    // like a refusal.
    for (const int stored : {-1, 0, 1}) {
        SCOPED_TRACE(stored);
        AnalyticsWorld world;
        // The answer has to be stored before the hub starts, because the consent is looked at as
        // soon as the hub is ready.
        if (stored >= 0) AdConstants::setAdsConsent(stored == 1);
        world.readyHub();
        const bool granted = stored == 1;
        const auto& consent = sdk::AnalyticsSdk::get().consent();
        ASSERT_EQ(consent.size(), 4u);
        for (const auto& [type, given] : consent) EXPECT_EQ(given, granted);
        // The order of the consent entries is checked at both ends, not just their values.
        EXPECT_EQ(consent[0].first, sdk::AnalyticsSdk::ConsentType::AdUserData);
        EXPECT_EQ(consent[3].first, sdk::AnalyticsSdk::ConsentType::AdStorage);
        EXPECT_EQ(sdk::AnalyticsSdk::get().crashCollection(), granted);
    }
}

TEST(AnalyticsHub, EachShownKindLogsItsEventWithoutParameters) {
    AnalyticsWorld world;
    TavixAnalysisManager& hub = world.readyHub();
    // Ten ad types and seven banner types give sixteen names, since one banner type has no event.
    // The names are compared in enum order, so moving an enumerator breaks this test.
    for (int i = 0; i < 10; ++i) hub.AdAnalysis(static_cast<AdType>(i));
    for (int i = 0; i < 7; ++i) hub.AdAnalysis(static_cast<BannerAdTypes>(i));
    // A value outside the enum must add no event, so the list still ends with the last banner
    // name.
    hub.AdAnalysis(static_cast<AdType>(42));
    const std::vector<std::string> expected{"ad_static",
                                            "ad_interstitial",
                                            "ad_rewarded",
                                            "ad_interstitial_rewarded",
                                            "ad_app_open",
                                            "ad_second_interstitial",
                                            "ad_admob_interstitial",
                                            "ad_admob_interstitial_rewarded",
                                            "ad_admob_static",
                                            "ad_admob_rewarded",
                                            "ad_banner",
                                            "ad_adaptive_banner",
                                            "ad_mrec",  // IDLE_NATIVE has none
                                            "ad_admob_banner",
                                            "ad_admob_mrec",
                                            "ad_admob_adaptive_banner"};
    EXPECT_EQ(AnalyticsWorld::sentTexts("analytics"), expected);
}

// Three impressions of 4,000 micros: the sum is kept, reported once it reaches 0.01 and set
// back to 0; each impression still reaches the attribution and the second service on its own.
TEST(AnalyticsHub, MobileAdsRevenueAccumulatesPerKindUntilItReachesOneCent) {
    AnalyticsWorld world;
    TavixAnalysisManager& hub = world.readyHub();
    world.create("Second").add<TavixByteBrewAnalyticsManager>();
    world.seconds(0.6);
    // Taken after the second service is added and given time, so the comparisons below cover the
    // three impressions alone.
    const std::size_t from = AnalyticsWorld::journalSize();
    std::vector<std::string> stored;
    for (int i = 0; i < 3; ++i) {
        // The sum runs 0.004, 0.008, 0.012. The third passes 0.01, so 0.012 is sent whole and the
        // stored text becomes "0"; the excess of 0.002 is not carried over.
        hub.PaidAdAnalytics(mobileAds("INTERSTITIAL_ADMOB", 4000));
        stored.push_back(hub.getAdValue("INTERSTITIAL_ADMOB"));
    }
    EXPECT_EQ(stored, (std::vector<std::string>{"0.004", "0.008", "0"}));
    EXPECT_EQ(
        AnalyticsWorld::sentTexts("analytics", from),
        (std::vector<std::string>{"ad_impression value=0.012 currency=EUR precision=Precise network=AdapterClass"}));
    // Attribution gets the value of the single impression, 0.004, and never the sum. That is why
    // the same text is expected three times.
    const std::string attribution =
        "ad_revenue mediation_network=mobile_ads monetization_network=AdapterClass currency=EUR revenue=0.004 "
        "ad_unit=source-instance ad_type=INTERSTITIAL_ADMOB";
    EXPECT_EQ(AnalyticsWorld::sentTexts("attribution", from), (std::vector<std::string>(3, attribution)));
    EXPECT_EQ(AnalyticsWorld::sentTexts("secondAnalytics", from),
              (std::vector<std::string>(
                  3, "ad_revenue type=Interstitial provider=mobile_ads ad_unit=mobile_ads revenue=0.004")));
    // The text form looks the same for a number and a string, so the type is checked on the
    // parameter itself.
    EXPECT_TRUE(AnalyticsWorld::sent("analytics", from)[0].parameters["value"].is_number());
}

TEST(AnalyticsHub, RevenueEventNamesFollowTheImpressionTypeAndEveryKindSumsOnItsOwn) {
    using P = TavixAnalysisManager::PaidAdEvent;
    struct Case {
        P type;
        std::vector<std::string> names;
    };
    for (const Case& c : {Case{P::ad_impression, {"ad_impression"}}, Case{P::new_ad_impression, {"new_ad_impression"}},
                          Case{P::both, {"ad_impression", "new_ad_impression"}}}) {
        AnalyticsWorld world;
        TavixAnalysisManager& hub = world.readyHub();
        hub.impressionType = c.type;
        // 20000 micros are 0.02, above the 0.01 limit, so one impression is enough to send and to
        // reset this kind's sum.
        hub.PaidAdAnalytics(mobileAds("REWARD_ADMOB", 20000));  // 0.02: at once
        // 0.006 stays below the limit and sends nothing. It remains stored under its own kind,
        // untouched by the reset of the other.
        hub.PaidAdAnalytics(mobileAds("OPEN_AD", 6000));        // another kind's sum
        std::vector<std::string> names;
        for (const auto& e : AnalyticsWorld::sent("analytics")) names.push_back(e.name);
        EXPECT_EQ(names, c.names);
        const auto events = AnalyticsWorld::sent("analytics");
        // With both names in use, front and back are the two events of one impression and must
        // carry equal parameters. With a single name they are the same event.
        EXPECT_EQ(events.front().parameters, events.back().parameters);
        EXPECT_EQ(hub.getAdValue("REWARD_ADMOB"), "0");
        EXPECT_EQ(hub.getAdValue("OPEN_AD"), "0.006");
    }
}

// What a stored sum reads as: a damaged text counts as 0 and is overwritten by the new sum.
TEST(AnalyticsHub, AStoredSumIsReadWithoutLocaleAndAnUnreadableOneCountsAsZero) {
    struct Case {
        const char* stored;
        const char* after;
    };
    // Each case adds 0.004 to the stored text: "0.005" gives 0.009 and "-0.001" gives 0.003.
    // "0,005" must count as 0 under any locale. A nan taken as a number would make every later sum
    // nan, which never compares as reaching the limit.
    for (const Case c : {Case{"0.005", "0.009"}, Case{"+5e-3", "0.009"}, Case{"-0.001", "0.003"},
                         Case{"0,005", "0.004"}, Case{"abc", "0.004"}, Case{"", "0.004"}, Case{"nan", "0.004"}}) {
        SCOPED_TRACE(c.stored);
        AnalyticsWorld world;
        TavixAnalysisManager& hub = world.readyHub();
        hub.setAdValue("OPEN_AD", c.stored);
        hub.PaidAdAnalytics(mobileAds("OPEN_AD", 4000));
        EXPECT_EQ(hub.getAdValue("OPEN_AD"), c.after);
        // The highest sum here is 0.009, just under the limit, so analytics stays silent while
        // attribution still gets the impression.
        EXPECT_TRUE(AnalyticsWorld::sent("analytics").empty());
        EXPECT_EQ(AnalyticsWorld::sent("attribution").size(), 1u);
    }
}

TEST(AnalyticsHub, MediationRevenueIsReportedAtOnceWithItsParametersInOrder) {
    AnalyticsWorld world;
    TavixAnalysisManager& hub = world.readyHub();
    world.create("Second").add<TavixByteBrewAnalyticsManager>();
    world.seconds(0.6);
    // 0.0015 is far below the one-cent limit of the mobile-ads path, yet it is reported straight
    // away, because mediation revenue is not summed.
    const sdk::MediationImpressionData rewarded{"DefaultRewardedVideo", "rewarded_video", "netA", 0.0015, "USD"};
    const sdk::MediationImpressionData banner{"banner-unit", "banner", "netB", 0.0004, "USD"};
    hub.PaidAdAnalytics(&rewarded);
    hub.PaidAdAnalytics(&banner);
    // A null record must be passed over without a crash; the lists below still hold only the two
    // real impressions.
    hub.PaidAdAnalytics(static_cast<const sdk::MediationImpressionData*>(nullptr));
    EXPECT_EQ(
        AnalyticsWorld::sentTexts("analytics"),
        (std::vector<std::string>{"ad_impression ad_platform=mediation ad_source=netA ad_unit_name=rewarded_video "
                                  "ad_format=DefaultRewardedVideo currency=USD value=0.0015",
                                  "ad_impression ad_platform=mediation ad_source=netB ad_unit_name=banner "
                                  "ad_format=banner-unit currency=USD value=0.0004"}));
    EXPECT_EQ(AnalyticsWorld::sentTexts("attribution")[0],
              "ad_revenue mediation_network=mediation monetization_network=netA currency=USD revenue=0.0015 "
              "ad_unit=rewarded_video ad_type=DefaultRewardedVideo");
    // Only the rewarded one has a kind the second service takes.
    EXPECT_EQ(AnalyticsWorld::sentTexts("secondAnalytics"),
              (std::vector<std::string>{"ad_revenue type=Reward provider=mediation ad_unit=netA revenue=0.0015"}));

    // The same through the record entry both ad paths share, without a mediation ad-unit name.
    AdRevenueRecord record;
    record.source = AdRevenueSource::Mediation;
    // Without a mediation ad-unit name, format is sent as ad_unit_name and instanceName as
    // ad_format. The value comes from the micros: 2500 become 0.0025.
    record.format = "interstitial";
    record.instanceName = "inst";
    record.network = "netC";
    record.valueMicros = 2500;
    const std::size_t from = AnalyticsWorld::journalSize();
    hub.PaidAdAnalytics(record);
    EXPECT_EQ(AnalyticsWorld::sentTexts("analytics", from),
              (std::vector<std::string>{"ad_impression ad_platform=mediation ad_source=netC ad_unit_name=interstitial "
                                        "ad_format=inst currency=USD value=0.0025"}));
    EXPECT_EQ(AnalyticsWorld::sent("attribution", from).size(), 1u);
    EXPECT_TRUE(AnalyticsWorld::sent("secondAnalytics", from).empty());
}

// Before the gate opens nothing goes anywhere and no sum is stored; once it is open the second
// service gets its revenue events too, before it has reported itself initialised.
TEST(AnalyticsHub, RevenueWaitsForTheGateAndReachesTheSecondServiceBeforeItIsInitialised) {
    sdk::SdkProfile profile;
    // Makes the second service slower than the hub's gate, which opens a stretch where the hub is
    // ready and that service is not.
    profile.secondAnalytics.initSeconds = 3.0;
    AnalyticsWorld world(profile);
    TavixAnalysisManager& hub = world.addHub();
    world.create("Second").add<TavixByteBrewAnalyticsManager>();
    hub.PaidAdAnalytics(mobileAds("INTERSTITIAL_ADMOB", 20000));
    // The stored sum's key is the prefix tROAS followed by the kind. Its absence shows that the
    // closed gate stops the report before the sum is touched.
    EXPECT_FALSE(world.runtime.settings().hasKey("tROASINTERSTITIAL_ADMOB"));
    EXPECT_TRUE(AnalyticsWorld::sent().empty());

    world.seconds(0.5);
    ASSERT_FALSE(sdk::SecondAnalyticsSdk::get().isInitialized());
    hub.PaidAdAnalytics(mobileAds("INTERSTITIAL_ADMOB", 20000));
    // Counted from the start of the journal, so 1 also means that the impression refused earlier
    // was not delivered late.
    EXPECT_EQ(AnalyticsWorld::sent("analytics").size(), 1u);
    EXPECT_EQ(AnalyticsWorld::sent("attribution").size(), 1u);
    EXPECT_EQ(AnalyticsWorld::sent("secondAnalytics").size(), 1u);

    // Together with the earlier 0.5 s this passes the 3 s start-up, so the last impression arrives
    // at an initialised service and brings the total to 2.
    world.seconds(3.0);
    hub.PaidAdAnalytics(mobileAds("INTERSTITIAL_ADMOB", 20000));
    EXPECT_EQ(AnalyticsWorld::sent("secondAnalytics").size(), 2u);
}

TEST(AnalyticsHub, AFailingServiceEndsOnlyThatReport) {
    AnalyticsWorld world;
    TavixAnalysisManager& hub = world.readyHub();
    sdk::AttributionSdk::get().failCalls("attribution down");
    hub.PaidAdAnalytics(mobileAds("OPEN_AD", 20000));
    // The analytics event is there although attribution fails, so it is sent first. Calling
    // attribution earlier in the report would lose it.
    EXPECT_EQ(AnalyticsWorld::sent("analytics").size(), 1u);
    EXPECT_TRUE(world.log.contains("Paid ad event of OPEN_AD not reported: attribution down", engine::LogLevel::Error));
    sdk::AnalyticsSdk::get().failEvents("analytics down");
    hub.AdAnalysis(AdType::REWARDED);  // logged, not thrown
    EXPECT_TRUE(world.log.contains("Ad event ad_rewarded not logged: analytics down", engine::LogLevel::Error));
}

}  // namespace
