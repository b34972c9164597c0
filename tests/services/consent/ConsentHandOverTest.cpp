#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "sdk/ads/MediationSdk.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/consent/ConsentFormCard.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdController.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/consent/GoogleAppTracking.h"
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
    // Once the player has answered, either way, the cold-start app-open ad holds the game (time
    // scale 0) for 4.5 s of the plugin scene's 3 game seconds.
    world.seconds(row.handOverBy + 8.0);

    const std::vector<double> plugin = world.loadsOf("PluginScene");
    const std::vector<double> game = world.loadsOf("MainMenu", true);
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
                    HandOverRow{"FormDeclined", [](ConsentWorld&) {}, "OnConsentSucess", 2.2, true, true},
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

// Every consent flag the SDKs heard from journal entry `from` on agrees with the answer:
// personalised only after an accept.
void expectConsentFlags(bool personalised, std::size_t from = 0) {
    const std::string flag = personalised ? "true" : "false";
    const auto& entries = sdk::SdkJournal::entries();
    for (std::size_t i = from; i < entries.size(); ++i) {
        const auto& e = entries[i];
        if (e.name == "SetConsent" && e.sdk == sdk::AnalyticsSdk::kJournalName) {
            for (const auto& f : e.fields)
                EXPECT_EQ(std::get<std::string>(f.value), personalised ? "granted" : "denied");
        } else if (e.name == "SetConsent") {
            EXPECT_EQ(e.field("value"), flag) << e.sdk;
        }
        if (e.name == "SetMetaData" && e.field("key") == "do_not_sell") {
            EXPECT_EQ(e.field("value"), personalised ? "false" : "true");
        }
        if (e.sdk == sdk::MobileAds::kJournalName && e.name.rfind("Load", 0) == 0) {
            EXPECT_EQ(e.field("nonPersonalizedAds"), personalised ? "false" : "true") << e.name;
        }
    }
    // The mediation SDK, the analytics service, attribution and the second analytics service.
    for (const char* service :
         {sdk::MediationSdk::kJournalName, sdk::AnalyticsSdk::kJournalName, "attribution", "secondAnalytics"})
        EXPECT_GT(ConsentWorld::count(service, "SetConsent"), 0) << service;
}

// A rewarded video asked for in the game scene plays to its reward.
void expectARewardedVideoPlays(ConsentWorld& world) {
    ASSERT_EQ(world.runtime.activeSceneName(), "MainMenu");
    int rewards = 0;
    AdController::gaveRewardMethod.add(&rewards, [&rewards] { ++rewards; });
    AdController::instance->ShowAd(AdType::REWARDED);
    world.seconds(7.0);
    AdController::gaveRewardMethod.remove(&rewards);
    EXPECT_EQ(rewards, 1);
}

// Either answer lets ads load and show, in the run that asks and in the next, which does not ask
// again; the answer decides only personalisation, for every SDK.
TEST(ConsentAnswered, EitherAnswerShowsAdsAndOnlyAnAcceptPersonalisesThem) {
    for (const bool accept : {false, true}) {
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(std::string(accept ? "accepted" : "declined") +
                         (run == 0 ? ", the run that asks" : ", relaunch"));
            ConsentWorld world;
            if (run == 0 && accept) world.consent().headlessAnswer = sdk::ConsentProfile::Answer::Accept;
            if (run == 1) world.storedAnswer(accept ? 1 : 0);  // what the first run left on the device
            world.launch();
            world.seconds(12.0);
            ASSERT_EQ(world.runtime.activeSceneName(), "MainMenu");
            EXPECT_EQ(AdConstants::hasAdsConsent(), accept);
            EXPECT_TRUE(AdConstants::mayRequestAds());
            EXPECT_EQ(world.count(sdk::ConsentInformation::kJournalName, "ConsentFormShown"), run == 0 ? 1 : 0);
            EXPECT_GT(world.count(sdk::MediationSdk::kJournalName, "LoadInterstitial"), 0);
            EXPECT_GT(world.count(sdk::MediationSdk::kJournalName, "RewardedVideoAvailable"), 0);
            EXPECT_GT(world.count(sdk::MobileAds::kJournalName, "LoadAppOpen"), 0);
            expectConsentFlags(accept);
            expectARewardedVideoPlays(world);
        }
    }
}

// No answer gathered at all (the form left open past the fallback) keeps every ad off; the answer
// that comes later counts in the same run: every SDK hears it, the rewarded video is announced,
// and the banner and the first interstitial that found no answer load. The cold start is over by
// then, so the app-open ad that loads waits for a return to the game.
TEST(ConsentAnswered, ALateAnswerCountsFullyInTheSameRun) {
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accepted late" : "declined late");
        ConsentWorld world;
        world.consent().headlessAnswer = sdk::ConsentProfile::Answer::Wait;
        world.launch();
        world.seconds(26.0);
        ASSERT_EQ(world.runtime.activeSceneName(), "MainMenu");
        EXPECT_FALSE(AdConstants::mayRequestAds());
        for (const auto& e : sdk::SdkJournal::entries())
            if (e.sdk == sdk::MediationSdk::kJournalName || e.sdk == sdk::MobileAds::kJournalName) {
                EXPECT_NE(e.name.rfind("Load", 0), 0u) << e.sdk << " " << e.name;
                EXPECT_NE(e.name, "RewardedVideoAvailable");
            }
        EXPECT_TRUE(world.log.contains("No consent answer yet: no banner is loaded"));
        const std::size_t before = sdk::SdkJournal::entries().size();

        sdk::ConsentFormCard* form = world.runtime.findFirst<sdk::ConsentFormCard>();
        ASSERT_NE(form, nullptr);
        accept ? form->accept() : form->decline();
        world.seconds(12.0);
        std::vector<std::string> after;
        for (std::size_t i = before; i < sdk::SdkJournal::entries().size(); ++i) {
            const auto& e = sdk::SdkJournal::entries()[i];
            after.push_back(e.sdk + " " + e.name);
            if (e.name == "Init") {
                EXPECT_EQ(e.field("adFormats"), "REWARDED");
            }
        }
        const auto has = [&after](const std::string& entry) {
            return std::find(after.begin(), after.end(), entry) != after.end();
        };
        for (const char* entry : {"mediation SetConsent", "mediation Init", "mediation RewardedVideoAvailable",
                                  "mediation LoadBanner", "mediation LoadInterstitial", "analytics SetConsent",
                                  "analytics SetCrashCollectionEnabled", "attribution SetConsent",
                                  "secondAnalytics SetConsent", "mobileads LoadInterstitial", "mobileads LoadAppOpen"})
            EXPECT_TRUE(has(entry)) << entry;
        EXPECT_FALSE(has("mobileads ShowAppOpen"));
        expectConsentFlags(accept, before);
        expectARewardedVideoPlays(world);
    }
}

// The consent scene on its own, followed by an empty scene, with the component set up by a test.
struct TrackingWorld : testing_support::TestWorld {
    GoogleAppTracking* tracking = nullptr;

    explicit TrackingWorld(std::function<void(GoogleAppTracking&)> setUp) {
        engine::ProcessState::resetAll();
        engine::installEngineModules(runtime);
        runtime.addScene("Consent", [this, setUp](engine::Runtime& rt) {
            tracking = &rt.create("ConsentManager").add<GoogleAppTracking>();
            setUp(*tracking);
        });
        runtime.addScene("Next", [](engine::Runtime&) {});
    }
    ~TrackingWorld() { engine::ProcessState::resetAll(); }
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

// A player tagged under the age of consent gets no ad at all, whatever was stored before: the
// consent round ends as a failure and nothing loads.
TEST(ConsentAnswered, UnderTheAgeOfConsentNoAdLoads) {
    TrackingWorld world([](GoogleAppTracking& t) { t.tagForUnderAgeOfConsent = true; });
    AdConstants::setAdsConsent(true);
    world.launch({});
    world.seconds(1.0);
    ASSERT_EQ(world.runtime.activeSceneName(), "Next");
    EXPECT_EQ(testing_support::traceLines(world.runtime.trace(), "OnConsentFail").size(), 1u);
    EXPECT_FALSE(AdConstants::mayRequestAds());
    AppOpenAdManager::Instance().LoadAOA();
    world.seconds(1.0);
    EXPECT_EQ(ConsentWorld::count(sdk::MobileAds::kJournalName, "LoadAppOpen"), 0);
}

}  // namespace
