#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sdk/analytics/AttributionSdk.h"
#include "services/engagement/TavixSessionAnalyticsManager.h"
#include "support/AnalyticsWorld.h"
#include "support/TraceQuery.h"

using testing_support::AnalyticsWorld;

namespace {

// Coarse frames: the tracker only waits whole real seconds, and forty minutes stay quick.
constexpr double kStep = 0.05;

struct Session : ::testing::Test {
    AnalyticsWorld world;
    void run(double seconds) { world.runtime.runFor(seconds, kStep); }
    TavixSessionAnalyticsManager& tracker() {
        auto& t = world.create("TavixSessionAnalyticsManager").add<TavixSessionAnalyticsManager>();
        return t;
    }
    static std::vector<std::string> sent() { return AnalyticsWorld::sentTexts(); }
    std::vector<nlohmann::json> milestones() {
        std::vector<nlohmann::json> out;
        for (const auto& line : testing_support::traceLines(world.runtime.trace(), "sendSessionAnalytics"))
            out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

// 301 one-second waits after the first half second; held at time scale 0 all along, so game
// time stands still while the trace's real time says when it went.
TEST_F(Session, AMilestoneGoesByRealTimeEvenWhileTheGameIsHeld) {
    world.readyHub();
    const double start = world.runtime.time().realTime;
    auto& t = tracker();
    t.for5minutes = true;
    world.runtime.time().timeScale = 0.0;
    run(300.0);
    EXPECT_EQ(t.currentMinutes, 0);
    run(3.0);
    EXPECT_EQ(t.currentMinutes, 5);
    EXPECT_EQ(sent(), (std::vector<std::string>{"SESSION SESSION=Session_5_Minutes", "Session_5_Minutes"}));
    EXPECT_EQ(AnalyticsWorld::sent()[0].service, sdk::AttributionSdk::kJournalName);
    EXPECT_EQ(AnalyticsWorld::sent()[1].service, sdk::AnalyticsSdk::kJournalName);
    const auto lines = milestones();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0]["real"].get<double>() - start, 301.5, 0.2);
    // The line's time is the run clock; the held game's own clock stood still.
    EXPECT_NEAR(lines[0]["t"].get<double>() - start, 301.5, 0.2);
    EXPECT_LT(lines[0]["game"].get<double>(), 1.0);
}

// A closed gate loses the milestone but still moves the minutes on and raises the event.
TEST_F(Session, AClosedGateLosesOnlyTheMilestonesItMeets) {
    sdk::AnalyticsSdk::get().setProfile({0.3, 1000, 0});  // the gate stays closed until opened here
    TavixAnalysisManager& hub = world.addHub();
    auto& t = tracker();
    t.for1minutes = t.for2minutes = t.for3minutes = true;
    std::vector<int> minutesHeard;
    TavixSessionAnalyticsManager::on1minuteMethod.add(this, [&] { minutesHeard.push_back(t.currentMinutes); });
    TavixSessionAnalyticsManager::on2minuteMethod.add(this, [&] { minutesHeard.push_back(t.currentMinutes); });
    run(150.0);
    hub.sendAnalytics = true;
    run(40.0);
    EXPECT_EQ(minutesHeard, (std::vector<int>{1, 2}));
    EXPECT_EQ(t.currentMinutes, 3);
    std::vector<std::string> session;
    for (const auto& e : sent())
        if (e.find("Session_") != std::string::npos) session.push_back(e);
    EXPECT_EQ(session, (std::vector<std::string>{"SESSION SESSION=Session_3_Minutes", "Session_3_Minutes"}));
}

TEST_F(Session, TheFortiethMinuteIsTheLastAndAllOffSendsNothing) {
    world.readyHub();
    auto& on = tracker();
    on.for40minutes = true;
    auto& off = world.create("silent").add<TavixSessionAnalyticsManager>();
    run(2500.0);
    EXPECT_EQ(sent(), (std::vector<std::string>{"SESSION SESSION=Session_40_Minutes", "Session_40_Minutes"}));
    EXPECT_EQ(on.currentMinutes, 40);
    EXPECT_EQ(off.currentMinutes, 0);
    EXPECT_EQ(milestones().size(), 1u);
}

TEST_F(Session, WithoutAHubTheProcessIsNotTracked) {
    auto& t = tracker();
    t.for1minutes = true;
    run(70.0);
    EXPECT_TRUE(milestones().empty());
    EXPECT_TRUE(world.log.contains(
        "TavixAnalysisManager instance is null. Make sure the instance is initialized before accessing it."));
}

}  // namespace
