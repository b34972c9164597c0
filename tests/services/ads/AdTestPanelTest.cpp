/*
 * Drives the developer's ad test panel by clicking its buttons by entity name, then checks what
 * reached the controller, the direct formats, the log and the screen. The panel tests cover the
 * button routes, the mirror of the latest log line and the switch that decides whether the panel
 * exists at all. The listener tests raise the controller's static events, or complete a remote
 * fetch, and check how PluginCallbacksTest reacts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/ui/AdTestPanelTemplate.h"
#include "scenes/ui/RateDialogTemplate.h"
#include "services/ads/AdConstants.h"
#include "services/ads/PluginCallbacksTest.h"
#include "services/ads/TestingAds.h"
#include "services/engagement/NativeAndroidRateDialogListener.h"
#include "support/ConsentWorld.h"
#include "support/ServicesWorld.h"
#include "support/TraceQuery.h"

using testing_support::FakeDirectFormats;
using testing_support::ServicesWorld;

namespace {

// A log line of this level that contains the text.
bool logged(const engine::LogCapture& log, const std::string& part, engine::LogLevel level = engine::LogLevel::Info) {
    // The level must match exactly and the text may be any part of the line, which suits messages
    // whose remainder varies.
    for (const auto& line : log.lines())
        if (line.level == level && line.text.find(part) != std::string::npos) return true;
    return false;
}

void click(engine::Runtime& rt, const std::string& name) {
    engine::Entity* e = rt.findEntity(name);
    // A fatal assertion in a helper leaves only the helper; the calling test carries on and fails
    // at its own checks.
    ASSERT_NE(e, nullptr) << name;
    e->get<engine::Button>()->click();
}

// The panel as a developer finds it: built, then opened with its corner toggle.
void openPanel(testing_support::TestWorld& world) {
    velmora::buildAdTestPanel(world.runtime);
    world.frame();
    click(world.runtime, "AdTestToggle");
    world.frame();
}

// The operation plus "Button" is the entity to click; event and type are what the trace line must
// show for it.
struct Reach {
    const char* operation;
    const char* event;
    const char* type;
    const char* direct;  // what reaches the direct formats, "" for the mediated kinds
};

// Each of the panel's buttons goes through the ad controller's normal entry for its kind.
TEST(AdTestPanel, EveryButtonReachesItsAdKindThroughTheController) {
    const Reach reaches[] = {
        {"showBannerad", "ShowBannerAd", "BANNER", ""},
        {"hideBannerad", "HideBannerAd", "BANNER", ""},
        {"showMrecBannerad", "ShowBannerAd", "Mrec", ""},
        {"hideMrecBannerad", "HideBannerAd", "Mrec", ""},
        {"showAdmobBannerad", "ShowBannerAd", "BANNER_ADMOB", "ShowBannerAd BANNER_ADMOB"},
        {"hideAdmobBannerad", "HideBannerAd", "BANNER_ADMOB", "HideBannerAd BANNER_ADMOB"},
        {"showMrecAdmobBannerad", "ShowBannerAd", "MREC_ADMOB", "ShowBannerAd MREC_ADMOB"},
        {"hideMrecAdmobBannerad", "HideBannerAd", "MREC_ADMOB", "HideBannerAd MREC_ADMOB"},
        {"showIntersititial", "ShowAd", "INTERSTITIAL", ""},
        {"showRewarded", "ShowAd", "REWARDED", ""},
        {"showIntersititialAdmob", "ShowAd", "INTERSTITIAL_ADMOB", "showAd INTERSTITIAL_ADMOB"},
        {"showRewardedAdmob", "ShowAd", "REWARD_ADMOB", "showAd REWARD_ADMOB"},
        {"showStaticAdmob", "ShowAd", "STATIC_ADMOB", "showAd STATIC_ADMOB"},
        {"showRewardedIntersititialAdmob", "ShowAd", "REWARDED_INTERSTITIAL_ADMOB",
         "showAd REWARDED_INTERSTITIAL_ADMOB"},
    };
    for (const Reach& r : reaches) {
        SCOPED_TRACE(r.operation);
        // A new world for each button keeps earlier requests out of the trace, so exactly one line
        // can be demanded.
        ServicesWorld world;
        FakeDirectFormats direct;
        openPanel(world);
        click(world.runtime, std::string(r.operation) + "Button");
        const auto lines = testing_support::traceLines(world.runtime.trace(), r.event);
        ASSERT_EQ(lines.size(), 1u);
        // The closing quote is part of the search, so BANNER does not match BANNER_ADMOB.
        EXPECT_NE(lines[0].find(std::string("\"type\":\"") + r.type + "\""), std::string::npos) << lines[0];
        if (*r.direct) {
            ASSERT_FALSE(direct.calls.empty());
            // Finding the text at position 0 makes this a prefix test. The fake may add a flag
            // after the kind, as in "showAd STATIC_ADMOB true", and that part is left open here.
            EXPECT_EQ(direct.calls[0].rfind(r.direct, 0), 0u) << direct.calls[0];
        }
    }
}

// The same button is clicked before and after the services are ready, so both answers come from
// one panel.
TEST(AdTestPanel, TheRewardedCheckSaysWhetherAVideoIsReady) {
    ServicesWorld world;
    openPanel(world);
    click(world.runtime, "CheckAndShowRewardedAdButton");
    EXPECT_TRUE(world.log.contains("========== No Rewarded Ad Available =========="));
    world.untilReady();
    click(world.runtime, "CheckAndShowRewardedAdButton");
    EXPECT_TRUE(world.log.contains("========== Rewarded Ad Available =========="));
}

TEST(AdTestPanel, WithoutTheControllerNoButtonDoesAnything) {
    // A plain TestWorld is used in place of ServicesWorld, so the clicks find no ad controller.
    // They must neither crash nor leave a request in the trace.
    testing_support::TestWorld world;
    engine::installEngineModules(world.runtime);
    openPanel(world);
    for (const char* op :
         {"showBannerad", "hideMrecAdmobBannerad", "showRewarded", "showStaticAdmob", "CheckAndShowRewardedAd"})
        click(world.runtime, std::string(op) + "Button");
    for (const char* event : {"ShowAd", "ShowBannerAd", "HideBannerAd"})
        EXPECT_TRUE(testing_support::traceLines(world.runtime.trace(), event).empty()) << event;
}

// The open panel shows only the latest log line, on its own text element and nowhere else.
TEST(AdTestPanel, TheOpenPanelMirrorsOnlyTheLatestLogLineOnItsOwnText) {
    ServicesWorld world;
    openPanel(world);
    engine::Text* log = world.runtime.findEntity("AdTestLog")->get<engine::Text>();
    for (int i = 0; i < 50; ++i) engine::Log::info("line " + std::to_string(i));
    EXPECT_EQ(log->text, std::string(TestingAds::kRule) + "line 49");

    // A text that is not part of the panel is never written.
    engine::Entity& elsewhere = world.create("HudText");
    auto& hud = elsewhere.add<engine::Text>();
    hud.text = "score";
    engine::Entity& other = world.create("OtherPanel");
    // The entity is inactive while the component is added, so debugText is already set when the
    // component becomes active and its target is checked.
    other.setActive(false);
    other.add<TestingAds>().debugText = &hud;
    other.setActive(true);
    world.frame();
    engine::Log::info("not for the hud");
    EXPECT_EQ(hud.text, "score");
    EXPECT_TRUE(logged(world.log, "debugText is not part of the panel", engine::LogLevel::Warning));

    // Closed, the panel no longer listens.
    click(world.runtime, "AdTestToggle");
    world.frame();
    engine::Log::info("after closing");
    // The open panel did mirror "not for the hud" on its own text. That line stays after closing,
    // and "after closing" never arrives.
    EXPECT_EQ(log->text, std::string(TestingAds::kRule) + "not for the hud");
}

TEST(AdTestPanel, IsAbsentInANormalRunAndPresentWithTheSwitch) {
    for (const bool requested : {false, true}) {
        SCOPED_TRACE(requested ? "with the switch" : "normal run");
        testing_support::ConsentWorld world;
        // Set before the launch, because the switch has to be in place when the scenes are built.
        TestingAds::panelRequested = requested;
        world.launch();
        world.seconds(11.0);
        ASSERT_EQ(world.runtime.activeSceneName(), "MainMenu");
        EXPECT_EQ(world.runtime.findEntity("AdTestPanel") != nullptr, requested);
        // Nothing of the log reaches the screen in a normal run: no mirror exists, open or closed.
        bool mirror = false;
        // Searching every entity for the component also finds a mirror that is closed or sits
        // outside the panel entity.
        for (const auto& e : world.runtime.entities()) mirror = mirror || e->get<TestingAds>() != nullptr;
        EXPECT_EQ(mirror, requested);
    }
}

TEST(PluginCallbacksTestListener, LogsEveryRewardOutcomeAndNamesItselfWhenMissing) {
    ServicesWorld world;
    // Asking for the listener before one exists returns null and logs an error instead of creating
    // one.
    EXPECT_EQ(PluginCallbacksTest::Instance(), nullptr);
    EXPECT_TRUE(world.log.contains(
        "PluginCallbacksTest instance is null. Make sure the instance is initialized before accessing it.",
        engine::LogLevel::Error));
    // Building the panel also brings the listener, as the check after the next frame shows.
    velmora::buildAdTestPanel(world.runtime);
    world.frame();
    ASSERT_NE(PluginCallbacksTest::Instance(), nullptr);
    AdController::gaveRewardMethod.raise();
    AdController::cancelRewardedAdMethod.raise();
    AdController::noRewardedVideoMethod.raise();
    EXPECT_TRUE(world.log.contains("========== Earned Reward ================="));
    EXPECT_TRUE(world.log.contains("========== Cancel Reward ================="));
    EXPECT_TRUE(logged(world.log, "No Rewards"));

    // A second copy goes; the first stays the one.
    PluginCallbacksTest* first = PluginCallbacksTest::instance.get();
    world.create("Second").add<PluginCallbacksTest>();
    world.frame();
    EXPECT_EQ(PluginCallbacksTest::instance.get(), first);
    // The whole entity of the second copy is gone, not just its component.
    EXPECT_EQ(world.runtime.findEntity("Second"), nullptr);
}

TEST(PluginCallbacksTestListener, OpensTheRateDialogOnlyWhileTheRatePromptIsAllowed) {
    for (const bool allowed : {false, true}) {
        ServicesWorld world;
        // The dialog is opened from a template, so the template is registered before the event is
        // raised.
        world.runtime.resources().add(velmora::rateDialogTemplate());
        velmora::buildAdTestPanel(world.runtime);
        world.frame();
        // Marking the app as rated is what withdraws the prompt. It has to happen before the
        // event, which then must neither log nor open anything.
        if (!allowed) AdConstants::userHasRatedApp();
        world.log.clear();
        AdController::reviewDialogMethod.raise();
        world.frame();
        EXPECT_EQ(world.log.contains("Rate event called"), allowed);
        EXPECT_EQ(NativeAndroidRateDialogListener::open() != nullptr, allowed);
    }
}

// A remote key matches when the wanted key contains it; its number is kept inside the int range.
TEST(PluginCallbacksTestListener, ReadsTheRemoteValueWhoseKeyTheWantedOneContains) {
    // The value -1 means that the default was left alone, and error tells whether an error line is
    // expected.
    struct Case {
        const char* name;
        std::string wanted;
        AdController::RemoteValues values;
        int value;
        bool error;
    };
    // Numbers are cut toward zero, so 7.9 gives 7, and 1e300 is held at INT32_MAX. "nan" parses
    // but leaves the default without an error, while "soon" leaves it and logs one. The match runs
    // one way: "Ad_delay_ios" as wanted key accepts "Ad_delay", but not the reverse.
    const Case cases[] = {
        {"exact key", "Ad_delay", {{"Ad_delay", "12"}}, 12, false},
        {"key inside the wanted one", "Ad_delay_ios", {{"Ad_delay", "7.9"}}, 7, false},
        {"longer key does not match", "Ad_delay", {{"Ad_delay_ios", "5"}}, -1, false},
        {"empty wanted key", "", {{"Ad_delay", "4"}}, -1, false},
        {"huge value", "Ad_delay", {{"Ad_delay", "1e300"}}, INT32_MAX, false},
        {"huge negative value", "Ad_delay", {{"Ad_delay", "-1e300"}}, INT32_MIN, false},
        {"nan", "Ad_delay", {{"Ad_delay", "nan"}}, -1, false},
        {"not a number", "Ad_delay", {{"Ad_delay", "soon"}}, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServicesWorld world;
        auto& listener = world.create("Listener").add<PluginCallbacksTest>();
        world.frame();
        listener.dummyRemoteKey = c.wanted;
        // No case delivers -1 as a remote number, so finding it afterwards can only mean that
        // nothing was applied.
        listener.dummyDefaultRemoteValue = -1;
        world.ads().OnFirebaseCompleteFetching(c.values);
        EXPECT_EQ(listener.dummyDefaultRemoteValue, c.value);
        EXPECT_EQ(logged(world.log, "Error Occur: ", engine::LogLevel::Error), c.error);
    }
}

}  // namespace
