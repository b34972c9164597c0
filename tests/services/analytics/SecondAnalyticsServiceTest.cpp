/*
 * Drives the second analytics service through its two managers and compares what reaches the SDK
 * journal, the settings store and the ad delay. The fixture's own world serves the tests of the
 * plain manager, while tests that need a special SDK profile or fresh remote state build another
 * world inside. Simulated time decides the results: the service is ready after half a second, the
 * days event is due at five, and remote setup retries at five-second steps, so the waits are
 * chosen to fall between those moments.
 */
#include <gtest/gtest.h>

#include "engine/platform/WallClock.h"
#include "services/ads/AdConstants.h"
#include "services/analytics/ByteBrewAnalyticsManager.h"
#include "services/analytics/TavixByteBrewAnalyticsManager.h"
#include "support/AnalyticsWorld.h"
#include "support/ServicesWorld.h"

using testing_support::AnalyticsWorld;

namespace {

constexpr const char* kSpacingKey = "interstitial_time_delay";

struct SecondService : ::testing::Test {
    AnalyticsWorld world;

    // As the plugin scene builds it: settings in place before it wakes.
    ByteBrewAnalyticsManager& launch() {
        ByteBrewAnalyticsManager* manager = nullptr;
        {
            // The manager sleeps until this batch leaves its scope, so the flag has to be set
            // inside the braces and the frame has to run after them.
            engine::ActivationBatch batch(world.runtime);
            manager = &world.create("ByteBrewAnalyticsManager").add<ByteBrewAnalyticsManager>();
            manager->shouldDoInitilization = true;
        }
        world.frame();
        return *manager;
    }
    void setNow(const char* iso) {
        // The result is dereferenced without a check, so the text must be a timestamp that parses.
        const auto at = engine::WallClock::parse(iso);
        world.runtime.app().clock().set(at->utc, at->offset);
    }
    static std::vector<std::string> sent() { return AnalyticsWorld::sentTexts("secondAnalytics"); }
};

TEST_F(SecondService, TheDaysEventCountsWholeDaysFromTheFirstOpenInUtc) {
    struct Case {
        const char* stored;  // nullptr: a first launch
        const char* now;
        const char* day;
        const char* firstOpenAfter;
    };
    // Days are rounded down: 49 h after the first open is Day2, 47 h 59 min is Day1. 11:00 at
    // +02:00 is 09:00 UTC, so the fourth row is exactly 24 h and Day1. A clock earlier than the
    // stored time gives Day0 and keeps that time, whereas unreadable text is replaced by the
    // present time.
    for (const Case c : {
             Case{nullptr, "2026-01-01T09:00:00Z", "Day0", "2026-01-01T09:00:00Z"},
             Case{"2026-01-01T09:00:00Z", "2026-01-03T10:00:00Z", "Day2", "2026-01-01T09:00:00Z"},  // 49 h
             Case{"2026-01-01T09:00:00Z", "2026-01-03T08:59:00Z", "Day1", "2026-01-01T09:00:00Z"},
             // The same instant read in another time zone.
             Case{"2026-01-01T11:00:00+02:00", "2026-01-02T09:00:00Z", "Day1", "2026-01-01T11:00:00+02:00"},
             Case{"2026-03-01T09:00:00Z", "2026-01-01T09:00:00Z", "Day0", "2026-03-01T09:00:00Z"},  // clock set back
             Case{"1/1/2026 9:00:00 AM", "2026-05-05T12:00:00Z", "Day0", "2026-05-05T12:00:00Z"},   // unreadable
         }) {
        SCOPED_TRACE(c.stored ? c.stored : "first launch");
        // The rows share the fixture's world, so the journal and the store are emptied first;
        // otherwise an earlier row's event or first-open time would show up in this one.
        sdk::SdkJournal::reset();
        auto& store = world.runtime.settings();
        store.deleteAll();
        if (c.stored) store.setString(ByteBrewAnalyticsManager::FirstOpenKey, c.stored);
        // This manager is created without the flag that launch() sets, so the service is brought
        // up directly; the manager's own events are dropped while it is not initialised.
        world.initialiseSecondService();
        auto& manager = world.create("Days").add<ByteBrewAnalyticsManager>();
        world.frame();
        setNow(c.now);
        manager.daysAnalysis();
        EXPECT_EQ(sent(), (std::vector<std::string>{std::string("Days value=") + c.day}));
        EXPECT_EQ(store.getString(ByteBrewAnalyticsManager::FirstOpenKey), c.firstOpenAfter);
        // Removal takes effect with the following frame, so the next row's manager does not meet
        // this one.
        world.runtime.destroy(manager.entity());
        world.frame();
    }
}

TEST_F(SecondService, TheDaysEventGoesFiveSecondsAfterTheStart) {
    launch();
    // The two waits bracket the delay: nothing has gone at 4.9 s, and the event is there by 5.1 s.
    world.seconds(4.9);
    EXPECT_TRUE(sent().empty());
    world.seconds(0.2);
    EXPECT_EQ(sent(), (std::vector<std::string>{"Days value=Day0"}));
}

TEST_F(SecondService, AResumeSendsTheForegroundEventOnceTheServiceIsInitialised) {
    launch();
    world.runtime.onApplicationPause.raise(false);  // not initialised yet: dropped
    // Long enough for the service to be ready at 0.5 s, yet far short of the days event at 5 s,
    // which would otherwise join the list checked below.
    world.seconds(0.6);
    world.runtime.onApplicationPause.raise(true);
    world.runtime.onApplicationPause.raise(false);
    EXPECT_EQ(sent(), (std::vector<std::string>{"user_foreground"}));
}

TEST_F(SecondService, LaunchesAreCountedByTheFirstManagerOnly) {
    auto& store = world.runtime.settings();
    store.setInt(ByteBrewAnalyticsManager::LaunchCountKey, 1);  // one launch before this one
    ByteBrewAnalyticsManager& first = launch();
    world.seconds(0.6);
    // The first manager has already raised the stored count from 1 to 2; this one must neither
    // raise it to 3 nor take over the shared instance.
    world.create("Later").add<ByteBrewAnalyticsManager>();
    world.frame();
    EXPECT_EQ(store.getInt(ByteBrewAnalyticsManager::LaunchCountKey), 2);
    EXPECT_EQ(ByteBrewAnalyticsManager::instance.get(), &first);
    EXPECT_FALSE(first.isFirstSession());
    // With the count at 2 this call sends nothing. Writing 1 back lets the same call through,
    // which shows that the stored count is consulted at the time of the call and not remembered
    // from the start.
    first.firstJourneyAnalytics("tutorial_done");  // only during the first launch
    store.setInt(ByteBrewAnalyticsManager::LaunchCountKey, 1);
    first.firstJourneyAnalytics("tutorial_done");
    first.levelAnalytics(ByteBrewAnalyticsManager::ProgressionStatus::Completed, 4);
    first.adAnalysis(ByteBrewAnalyticsManager::AdType::Banner);
    EXPECT_EQ(sent(),
              (std::vector<std::string>{"tutorial_done", "progression status=Completed environment=Levels stage=4",
                                        "ad type=Banner location=Not_set"}));
}

// The served spacing takes effect on every update, kept inside its range; a key the service does
// not know or a value that is not an integer gives the default 10; no key, no change.
TEST_F(SecondService, AServedSpacingSetsTheInterstitialDelayWithinItsRange) {
    struct Case {
        const char* key;
        std::map<std::string, std::string> served;
        int adDelay;
    };
    // 86400 and -3 are integers outside the range and come back as its ends, 600 and 1. 2.5 is
    // neither rounded nor clamped but replaced by the default.
    for (const Case& c :
         {Case{kSpacingKey, {{kSpacingKey, "25"}}, 25}, Case{kSpacingKey, {{"other", "25"}}, 10},
          Case{kSpacingKey, {{kSpacingKey, "2.5"}}, 10}, Case{kSpacingKey, {{kSpacingKey, "86400"}}, 600},
          Case{kSpacingKey, {{kSpacingKey, "-3"}}, 1}, Case{"", {{kSpacingKey, "25"}}, 33}}) {
        SCOPED_TRACE(c.served.begin()->second + " for '" + c.key + "'");
        AnalyticsWorld fresh;
        // 33 differs from the served 25, the default 10 and both ends of the range, so a delay
        // that was left alone can be told from one that was set.
        AdConstants::adDelay = 33;
        {
            engine::ActivationBatch batch(fresh.runtime);
            auto& manager = fresh.create("Remote").add<TavixByteBrewAnalyticsManager>();
            manager.shouldUpdateTimeDelay = true;
            manager.timeDelayKey = c.key;
        }
        fresh.frame();
        fresh.seconds(6.0);  // ready after 0.5 s; the setup's retry at 5 s loads the configuration
        // Served only after the load at 5 s, so the new delay has to come from a later update and
        // not from that first load.
        sdk::SecondAnalyticsSdk::get().serveRemoteValues(c.served);
        fresh.frame();
        EXPECT_EQ(AdConstants::adDelay, c.adDelay);
        // The delay does not belong to the world and would outlive it, so it is put back for the
        // next row and for later tests.
        AdConstants::reset();
    }
}

TEST_F(SecondService, RemoteSetupRetriesEveryFiveSecondsUntilTheLibraryIsReady) {
    sdk::SdkProfile slow;
    // Ready at 12 s, between the tries at 10 and 15 s, so the first successful try is the one at
    // 15 s. The run ends at 16 s, before another try could fall due.
    slow.secondAnalytics.initSeconds = 12.0;
    AnalyticsWorld fresh(slow);
    fresh.create("Remote").add<TavixByteBrewAnalyticsManager>();
    fresh.frame();
    fresh.seconds(16.0);
    const auto loads = testing_support::journalTimes("LoadRemoteConfig");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_NEAR(loads[0], 15.0, 0.05);  // the tries at 0, 5 and 10 s found it not ready
}

TEST_F(SecondService, RemoteReadsFallBackToTheirDefaults) {
    sdk::SdkProfile profile;
    profile.secondAnalytics.remoteValues = {{"flag", "TRUE"}, {"odd", "yes"}, {"ratio", "0.75"}, {"name", "abc"}};
    AnalyticsWorld fresh(profile);
    auto& manager = fresh.create("Remote").add<TavixByteBrewAnalyticsManager>();
    fresh.frame();
    EXPECT_EQ(manager.getRemoteConfigValue("name", "def"), "def");  // not ready yet
    // Passes the 0.5 s start-up, after which the key that gave its default above gives its served
    // value.
    fresh.seconds(0.6);
    EXPECT_TRUE(manager.getRemoteConfigValue("flag", false));
    EXPECT_TRUE(manager.getRemoteConfigValue("odd", true));  // not a boolean: the default, no throw
    EXPECT_FALSE(manager.getRemoteConfigValue("odd", false));
    EXPECT_FLOAT_EQ(manager.getRemoteConfigValue("ratio", 1.0f), 0.75f);
    // 0.75 is not an integer, so the default 4 comes back and not a truncated 0.
    EXPECT_EQ(manager.getRemoteConfigValue("ratio", 4), 4);
    EXPECT_EQ(manager.getRemoteConfigValue("name", "def"), "abc");
    EXPECT_EQ(manager.getRemoteConfigValue("missing", "def"), "def");
}

}  // namespace

namespace {

// Revenue from the hub is passed on before the service reports itself initialised, unlike the
// manager's own events; both kinds reach the service alike.
TEST_F(SecondService, RevenueIsPassedOnBeforeTheServiceIsInitialised) {
    auto& manager = world.create("Revenue").add<TavixByteBrewAnalyticsManager>();
    world.frame();
    // Secures the premise: with the service already up, the events below would say nothing about
    // the early path.
    ASSERT_FALSE(sdk::SecondAnalyticsSdk::get().isInitialized());
    manager.RewardPaidAdImpression("Google", "admob", 0.004);
    manager.InterstitialPaidAdImpression("ironSource", "standin", 0.0015);
    EXPECT_EQ(sent(), (std::vector<std::string>{"ad_revenue type=Reward provider=Google ad_unit=admob revenue=0.004",
                                                "ad_revenue type=Interstitial provider=ironSource ad_unit=standin "
                                                "revenue=0.0015"}));
}

}  // namespace
