/*
 * Checks what the ads controller does as it wakes and starts: the privacy settings it hands to the
 * SDK, the order of the SDK calls, the launch count and the handling of a second controller.
 * Controller and SDK state lives in process-wide objects, so tests that build their own runtime
 * reset it before and after each pass. Most tests let a ready-made world do this, while those that
 * need stored settings first put them in place before the controller is added.
 */
#include <gtest/gtest.h>

#include "engine/platform/SqliteSettingsStore.h"
#include "services/ads/AdConstants.h"
#include "support/ServicesWorld.h"
#include "support/TempFolder.h"
#include "support/TraceQuery.h"

using testing_support::ServicesWorld;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The privacy settings as the journal shows them: metadata pairs, and the two switches as pairs
// of their own, in the order the SDK was given them.
Pairs privacyCalls() {
    // Entries with other names are skipped, so unrelated calls between the settings do not disturb
    // the comparison, while the order among the settings is kept.
    Pairs out;
    for (const auto& e : sdk::SdkJournal::entries()) {
        if (e.name == "SetMetaData") out.emplace_back(e.field("key"), e.field("value"));
        if (e.name == "SetConsent") out.emplace_back("consent", e.field("value"));
        if (e.name == "LegacySetPauseGame") out.emplace_back("pause", e.field("value"));
    }
    return out;
}

// Two entries follow the player's answer, and in opposite directions: consent true gives
// do_not_sell false and consent true. The rest are fixed. A list of pairs is used because
// is_child_directed is sent twice, which a map would merge into one.
Pairs expectedPrivacy(bool consent) {
    return {{"do_not_sell", consent ? "false" : "true"},
            {"is_child_directed", "true"},
            {"pause", "true"},
            {"consent", consent ? "true" : "false"},
            {"is_deviceid_optout", "true"},
            {"is_child_directed", "true"},
            {"BidMachine_COPPA", "true"},
            {"Yandex_COPPA", "true"},
            {"Meta_Mixed_Audience", "true"},
            {"UnityAds_coppa", "true"},
            {"Pangle_COPPA", "1"},
            {"Mintegral_COPPA", "true"},
            {"Vungle_coppa", "true"},
            {"InMobi_AgeRestricted", "true"},
            {"AdMob_TFCD", "true"},
            {"DT_IsChild", "true"},
            {"DT_COPPA", "true"}};
}

TEST(MediationStartUp, PrivacySettingsGoInTheirOrderAndFollowThePlayersStoredConsent) {
    struct Case {
        const char* name;
        // An empty value means the key is absent, which is a different state from a stored 0,
        // though both must count as no consent.
        std::optional<int> stored;
        bool consent;
    };
    for (const Case c : {Case{"never asked", std::nullopt, false}, Case{"refused", 0, false}, Case{"given", 1, true}}) {
        SCOPED_TRACE(c.name);
        engine::ProcessState::resetAll();
        engine::Runtime runtime;
        // The answer has to be stored before the controller is added, because the controller reads
        // it while waking up.
        if (c.stored) runtime.settings().setInt(AdConstants::adsConsentKey, *c.stored);
        runtime.create("AdController").add<AdController>();
        // No frame has run yet, so the settings must have been sent during the wake-up itself.
        EXPECT_EQ(privacyCalls(), expectedPrivacy(c.consent));
        EXPECT_EQ(sdk::MediationSdk::get().consent(), c.consent);
        engine::ProcessState::resetAll();
    }
}

TEST(MediationStartUp, WakeUpThenStartRunsTheSdkCallsInOrderAndTheFirstInterstitialLoadsOnSuccess) {
    ServicesWorld world;
    // This is long enough for the initialisation to succeed and the first load to start, but too
    // short for that load to answer, so the list ends with LoadInterstitial.
    world.seconds(0.6);
    std::vector<std::string> calls;
    for (const auto& n : world.journal())
        if (n != "SetMetaData") calls.push_back(n);
    // Metadata entries are left out of this list, as the privacy test compares them one by one.
    // The interstitial calls have to follow InitSucceeded, since that result starts the first
    // load.
    EXPECT_EQ(calls, (std::vector<std::string>{"InitAdQuality", "SetPauseGameWhileAdShows", "LegacySetPauseGame",
                                               "SetConsent", "ValidateIntegration", "GetVersion", "Init", "LegacyInit",
                                               "InitSucceeded", "CreateInterstitial", "LoadInterstitial"}));
    EXPECT_TRUE(world.log.contains("<color=green>-------- IS SDK INITILIZATION COMPLETE--------</color>"));
    EXPECT_EQ(world.runtime.app().sleepTimeout(), -1);
}

TEST(MediationStartUp, AFailedInitialisationOnlyLogsAndRewardedRequestsFindNoVideo) {
    sdk::MediationProfile p;
    p.initSucceeds = false;
    ServicesWorld world(p);
    testing_support::RewardOutcomes outcomes;
    world.seconds(3.0);
    EXPECT_TRUE(world.log.contains("Initialization error: " + p.initError));
    // The first load hangs on a successful initialisation, so after a failure no interstitial
    // object is made.
    EXPECT_FALSE(world.journaled("CreateInterstitial"));
    world.ads().ShowAd(AdType::REWARDED);
    // The request is answered inside the call even though the SDK never came up.
    EXPECT_EQ(outcomes.none, 1);
}

TEST(MediationStartUp, GameSessionCountsOneTwoThreeOverThreeLaunches) {
    // The folder outlives the loop, so the settings file is what carries the count from one launch
    // to the next.
    testing_support::TempFolder folder;
    for (int launch = 1; launch <= 3; ++launch) {
        // Clearing the process state and building a new runtime stands for a restart; without it
        // the controller of the previous pass would still be registered.
        engine::ProcessState::resetAll();
        engine::Runtime runtime;
        // The file-backed store goes in before the controller, which counts the launch as it
        // wakes.
        runtime.setSettings(engine::SqliteSettingsStore::open(folder.path() / "settings.db"));
        runtime.create("AdController").add<AdController>();
        EXPECT_EQ(AdConstants::getGameSession(), launch);
        engine::ProcessState::resetAll();
    }
}

TEST(MediationStartUp, PauseAndResumeAreForwardedTrueThenFalse) {
    ServicesWorld world;
    world.runtime.app().setPaused(true);
    world.runtime.app().setPaused(false);
    std::vector<std::string> forwarded;
    for (const auto& e : sdk::SdkJournal::entries())
        if (e.name == "OnApplicationPause") forwarded.push_back(e.field("paused"));
    EXPECT_EQ(forwarded, (std::vector<std::string>{"true", "false"}));
}

TEST(MediationStartUp, ASecondControllerDestroysItselfCountsNoLaunchAndHearsNothing) {
    ServicesWorld world;
    AdController& first = world.ads();
    // The count is taken with one controller alive and compared again after the second has gone,
    // so a handler left behind by the duplicate would show.
    const std::size_t handlers = AdController::gaveRewardMethod.handlerCount();
    engine::Entity& second = world.create("AdController (2)");
    second.add<AdController>();
    // The duplicate's entity is looked for after a frame, which gives its removal time to finish.
    world.frame();
    EXPECT_EQ(AdController::instance.get(), &first);
    EXPECT_EQ(AdConstants::getGameSession(), 1);
    EXPECT_EQ(world.runtime.findEntity("AdController (2)"), nullptr);
    // One handler means that the first controller alone listens to the SDK; a second one would
    // process each close twice.
    EXPECT_EQ(sdk::MediationSdk::get().rewardedClosed.handlerCount(), 1u);
    EXPECT_EQ(AdController::gaveRewardMethod.handlerCount(), handlers);
}

TEST(MediationStartUp, TheControllerSurvivesSceneLoadsAndTheHopToTheGameSceneKeepsItsTime) {
    ServicesWorld world({}, ServicesWorld::Start::launched);
    AdController* controller = AdController::instance.get();
    ASSERT_NE(controller, nullptr);
    // The hop comes 3 s after the first scene load, so 3.2 s is just past it.
    world.seconds(3.2);
    EXPECT_EQ(world.runtime.activeSceneName(), "MainMenu");
    // The same pointer after the scene change shows that the controller was kept, not destroyed
    // and made again.
    EXPECT_EQ(AdController::instance.get(), controller);
    const auto loads = testing_support::traceLines(world.runtime.trace(), "sceneLoaded");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_NEAR(testing_support::traceTime(loads[1]) - testing_support::traceTime(loads[0]), 3.0, 0.02);
}

}  // namespace
