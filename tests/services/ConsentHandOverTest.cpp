#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "sdk/AnalyticsSdk.h"
#include "sdk/ConsentFormCard.h"
#include "sdk/MediationSdk.h"
#include "sdk/MobileAds.h"
#include "services/AdConstants.h"
#include "services/AppOpenAdManager.h"
#include "services/GoogleAppTracking.h"
#include "support/ConsentWorld.h"

using GpAppTrackingg::GoogleAppTracking;
using testing_support::ConsentWorld;

namespace {

// One situation at start and how the consent round ends.
struct HandOverRow {
    std::string name;
    std::function<void(ConsentWorld&)> arrange;
    const char* outcome;     // the trace event of the consent round's end; "" when none comes
    double handOverBy;       // game seconds from the launch
    bool handOverAfterInit;  // the hand-over waits for the mobile ads SDK's completion
    bool startsSdk;          // the consent scene starts the mobile ads SDK
};

class ConsentHandOver : public testing::TestWithParam<HandOverRow> {};

// Every row hands over exactly once: one plugin-scene load, then the game scene 3 s later, and
// nothing more from a late completion or the fallback timer.
TEST_P(ConsentHandOver, LoadsThePluginSceneOnceThenTheGameSceneThreeSecondsLater) {
    const HandOverRow& row = GetParam();
    ConsentWorld world;
    row.arrange(world);
    world.launch();
    // A consenting player's cold-start app-open ad holds the game (time scale 0) for 4.5 s of
    // the plugin scene's 3 game seconds.
    world.seconds(row.handOverBy + 8.0);

    const std::vector<double> plugin = world.loadsOf("PluginScene");
    const std::vector<double> game = world.loadsOf("MainMenu");
    ASSERT_EQ(plugin.size(), 1u);
    ASSERT_EQ(game.size(), 1u);
    EXPECT_LE(plugin[0], row.handOverBy);
    EXPECT_NEAR(game[0] - plugin[0], 3.0, 0.05);
    EXPECT_EQ(world.runtime.activeSceneName(), "MainMenu");

    const auto events = testing_support::traceEvents(world.runtime.trace());
    const auto times = [&events](const std::string& e) { return std::count(events.begin(), events.end(), e); };
    EXPECT_EQ(times("OnConsentSucess"), std::string(row.outcome) == "OnConsentSucess" ? 1 : 0);
    EXPECT_EQ(times("OnConsentFail"), std::string(row.outcome) == "OnConsentFail" ? 1 : 0);
    EXPECT_EQ(times("switchToPluginScene"), 1);

    // Where the hand-over waits for the SDK, its completion comes first; a returning player's
    // hand-over does not wait, and the completion that follows only logs.
    const auto& all = sdk::SdkJournal::entries();
    double completed = -1.0;
    for (const auto& e : all)
        if (e.sdk == sdk::MobileAds::kJournalName && e.name == "InitializationComplete" && completed < 0.0)
            completed = e.realTime;
    if (row.handOverAfterInit) {
        ASSERT_GE(completed, 0.0);
        EXPECT_LE(completed, plugin[0] + 0.02);
    }
    EXPECT_EQ(GoogleAppTracking::initialisation,
              row.startsSdk ? GoogleAppTracking::Initialisation::done : GoogleAppTracking::Initialisation::none);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ConsentHandOver,
    testing::Values(HandOverRow{"ConsentAlreadyGiven", [](ConsentWorld& w) { w.storedAnswer(1); }, "OnConsentSucess",
                                0.3, false, true},
                    HandOverRow{
                        "FormAccepted",
                        [](ConsentWorld& w) { w.consent().headlessAnswer = sdk::ConsentProfile::Answer::Accept; },
                        "OnConsentSucess", 2.2, true, true},
                    HandOverRow{"FormDeclined", [](ConsentWorld&) {}, "OnConsentFail", 1.6, false, false},
                    HandOverRow{"FormError", [](ConsentWorld& w) { w.consent().formError = "no form today"; },
                                "OnConsentFail", 0.6, false},
                    HandOverRow{"UpdateErrorWhileAllowed",
                                [](ConsentWorld& w) {
                                    w.storedAnswer(1);
                                    w.consent().updateError = "offline";
                                },
                                "OnConsentSucess", 0.3, false, true},
                    HandOverRow{"FallbackTimer",
                                [](ConsentWorld& w) { w.consent().headlessAnswer = sdk::ConsentProfile::Answer::Wait; },
                                "", 20.1, false}),
    [](const testing::TestParamInfo<HandOverRow>& param) { return param.param.name; });

TEST(ConsentHandOverLog, AnErrorIsLoggedAndTheStoredAnswerStillDecides) {
    ConsentWorld world;
    world.storedAnswer(1);
    world.consent().updateError = "offline";
    world.launch();
    world.seconds(0.5);
    EXPECT_TRUE(world.log.contains("Failed to gather consent with error: offline", engine::LogLevel::Error));
    EXPECT_EQ(world.runtime.activeSceneName(), "PluginScene");
}

// A player who declines: no ad of any kind is loaded, and no SDK hears of personalised consent,
// in the run that asked and in the next one, which does not ask again.
TEST(ConsentDeclined, NoAdLoadsAndNoSdkHearsOfConsentAcrossARelaunch) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "the run that asks" : "the relaunch");
        ConsentWorld world;
        if (run == 1) world.storedAnswer(0);  // what the first run left on the device
        world.launch();
        world.seconds(12.0);
        ASSERT_EQ(world.runtime.activeSceneName(), "MainMenu");
        EXPECT_FALSE(AdConstants::hasAdsConsent());
        EXPECT_EQ(world.count(sdk::ConsentInformation::kJournalName, "ConsentFormShown"), run == 0 ? 1 : 0);
        for (const auto& e : sdk::SdkJournal::entries()) {
            if (e.name == "SetConsent" && e.sdk == sdk::AnalyticsSdk::kJournalName) {
                for (const auto& f : e.fields) EXPECT_EQ(std::get<std::string>(f.value), "denied") << f.key;
            } else if (e.name == "SetConsent") {
                EXPECT_EQ(e.field("value"), "false") << e.sdk;
            }
            if (e.name == "SetMetaData" && e.field("key") == "do_not_sell") {
                EXPECT_EQ(e.field("value"), "true");
            }
            // Ads are what must not load; the analytics services' own remote values may.
            if (e.sdk == sdk::MediationSdk::kJournalName || e.sdk == sdk::MobileAds::kJournalName) {
                EXPECT_NE(e.name.rfind("Load", 0), 0u) << e.sdk << " " << e.name;
                EXPECT_NE(e.name, "RewardedVideoAvailable");
            }
        }
        EXPECT_GT(world.count(sdk::MediationSdk::kJournalName, "SetConsent"), 0);
    }
}

// The consent scene on its own, followed by an empty scene, with the component set up by a test.
struct TrackingWorld : testing_support::TestWorld {
    GoogleAppTracking* tracking = nullptr;

    explicit TrackingWorld(std::function<void(GoogleAppTracking&)> setUp) {
        ServicesState::reset();
        engine::installEngineModules(runtime);
        runtime.addScene("Consent", [this, setUp](engine::Runtime& rt) {
            tracking = &rt.create("ConsentManager").add<GoogleAppTracking>();
            setUp(*tracking);
        });
        runtime.addScene("Next", [](engine::Runtime&) {});
    }
    ~TrackingWorld() { ServicesState::reset(); }
    void launch(const sdk::ConsentProfile& consent, const sdk::MobileAdsProfile& mobile = {}) {
        sdk::ConsentInformation::get().setProfile(consent);
        sdk::MobileAds::get().setProfile(mobile);
        runtime.loadScene("Consent");
        frame();
    }
};

TEST(ConsentScene, WithoutTheFallbackAnOpenFormKeepsTheAppThereUntilItIsAnswered) {
    TrackingWorld world([](GoogleAppTracking& t) { t.shouldAutoShift = false; });
    sdk::ConsentProfile waits;
    waits.headlessAnswer = sdk::ConsentProfile::Answer::Wait;
    world.launch(waits);
    world.seconds(30.0);
    EXPECT_EQ(world.runtime.activeSceneName(), "Consent");
    sdk::ConsentFormCard* form = world.runtime.findFirst<sdk::ConsentFormCard>();
    ASSERT_NE(form, nullptr);
    form->accept();
    world.seconds(1.0);
    EXPECT_EQ(world.runtime.activeSceneName(), "Next");
    EXPECT_TRUE(AdConstants::hasAdsConsent());
}

TEST(ConsentScene, AFailedInitialisationStillHandsOverAndLeavesTheSdkToBeStartedAgain) {
    TrackingWorld world([](GoogleAppTracking&) {});
    sdk::ConsentProfile accepts;
    accepts.headlessAnswer = sdk::ConsentProfile::Answer::Accept;
    sdk::MobileAdsProfile refuses;
    refuses.initThrows = true;
    world.launch(accepts, refuses);
    world.seconds(2.0);
    EXPECT_EQ(world.runtime.activeSceneName(), "Next");
    EXPECT_TRUE(world.log.contains("Mobile ads SDK initialisation failed", engine::LogLevel::Error));
    EXPECT_EQ(GoogleAppTracking::initialisation, GoogleAppTracking::Initialisation::none);
    EXPECT_EQ(sdk::MobileAds::get().initializeCalls(), 1);
}

TEST(ConsentScene, TheColdStartAppOpenIsArmedAtTheHandOverWhenTheSceneAsks) {
    TrackingWorld world([](GoogleAppTracking& t) { t.shouldShowAOAOnCMP = true; });
    AppOpenAdManager::Instance().showShowOpenAdOnOpen = false;
    AdConstants::setAdsConsent(true);
    world.launch({});
    world.seconds(0.5);
    ASSERT_EQ(world.runtime.activeSceneName(), "Next");
    EXPECT_TRUE(AppOpenAdManager::Instance().showShowOpenAdOnOpen);
    // Nothing but the consent scene runs, so the load can only have come from the hand-over.
    EXPECT_GE(ConsentWorld::count(sdk::MobileAds::kJournalName, "LoadAppOpen"), 1);
}

// Test devices reach the SDKs only in a debug build or under a test profile.
TEST(ConsentScene, TestDevicesTakeEffectOnlyInADebugBuildOrUnderATestProfile) {
    for (const bool testProfile : {false, true}) {
        SCOPED_TRACE(testProfile ? "test profile" : "player's profile");
        TrackingWorld world([](GoogleAppTracking&) {});
        sdk::ConsentProfile profile;
        profile.testProfile = testProfile;
        world.launch(profile);
        world.frame();
        const bool apply = testProfile || GoogleAppTracking::kDebugBuild;
        const std::vector<std::string> ids = sdk::MobileAds::get().requestConfiguration().TestDeviceIds;
        ASSERT_EQ(ids.size(), apply ? 2u : 0u);
        if (apply) {
            EXPECT_EQ(ids[0], "SIMULATOR");
            EXPECT_EQ(ids[1].size(), 32u);
        }
        for (const auto& e : sdk::SdkJournal::entries())
            if (e.name == "Update") {
                EXPECT_EQ(e.field("testDevices"), apply ? "2" : "0");
            }
    }
}

// A pretended place counts only on a test device: the debug geography then spares the form.
TEST(ConsentScene, TheDebugGeographyCountsOnlyOnATestDevice) {
    for (const bool testProfile : {false, true}) {
        TrackingWorld world([](GoogleAppTracking& t) { t.debugGeography = sdk::DebugGeography::NotEEA; });
        sdk::ConsentProfile profile;
        profile.testProfile = testProfile;
        world.launch(profile);
        world.seconds(0.4);
        const bool pretends = testProfile || GoogleAppTracking::kDebugBuild;
        EXPECT_EQ(sdk::ConsentInformation::get().GetConsentStatus(),
                  pretends ? sdk::ConsentStatus::NotRequired : sdk::ConsentStatus::Required);
    }
}

}  // namespace
