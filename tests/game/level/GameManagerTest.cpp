/*
 * Drives GameManager through a won or lost level without playing one: a test raises
 * BallController's static Onpassed or Onfailed event, lets game time run, then reads what happened
 * from the runtime's trace, the log and the panels' active flags. The fixture builds a small world
 * with a GameEventManager, six empty panels and the manager under test. Order and delay both
 * matter here, so the tests compare whole event sequences and look just before and just after a
 * wait should end.
 */
#include <gtest/gtest.h>

#include "engine/core/ProcessState.h"
#include "game/ball/BallController.h"
#include "game/level/GameManager.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/analytics/SecondAnalyticsSdk.h"
#include "services/analytics/GameEventManager.h"
#include "services/analytics/TavixAnalysisManager.h"
#include "store/GameConstants.h"
#include "support/TestWorld.h"
#include "support/TraceQuery.h"

using namespace velmora;
using testing_support::traceEvents;
using testing_support::traceLines;
using testing_support::traceTime;

namespace {

class GameManagerTest : public ::testing::Test {
  protected:
    // Google Test constructs the fixture anew for each test, so the trace starts empty and the
    // times read from it count from that test's own start.
    testing_support::TestWorld world;
    // Borrowed pointer: the component belongs to its entity in world.
    GameManager* gm = nullptr;

    void SetUp() override {
        engine::ProcessState::resetAll();
        world.create("GameEventManager").add<GameEventManager>();
        engine::Entity& root = world.create("GameManager");
        auto panel = [&](const char* name) {
            engine::Entity& p = world.create(name);
            // Panels start hidden, so one found active later was shown by the manager.
            p.setActive(false);
            return engine::Handle<engine::Entity>(&p);
        };
        // The braces fill UiElements by position, so this order must match its members.
        UiElements ui{panel("menu"), panel("shop"), panel("play"), panel("passed"), panel("chest"), panel("failed")};
        // The entity is inactive while the component is added, so the manager has its panels
        // before setActive(true) brings it to life. The level's "started" reports already go out
        // during this set-up, before a test's first frame.
        root.setActive(false);
        gm = &root.add<GameManager>();
        gm->uiElements = ui;
        root.setActive(true);
    }

    // The trace's analytics, level-end and state-change lines in the order they were written. Each
    // is cut to begin at its "event" key, which drops the time, so lists compare by order and
    // content alone.
    std::vector<std::string> reports() {
        std::vector<std::string> out;
        for (const std::string& line : world.runtime.trace().lines()) {
            if (line.find("LevelsAnalytics") != std::string::npos || line.find("LevelEvent") != std::string::npos ||
                line.find("\"LevelEnd\"") != std::string::npos || line.find("stateChanged") != std::string::npos)
                out.push_back(line.substr(line.find("\"event\"")));
        }
        return out;
    }
};

TEST_F(GameManagerTest, AGoalReportsThenWaitsFiveSecondsForThePassedPanel) {
    world.frame();
    BallController::Onpassed.raise();
    world.seconds(4.9);
    EXPECT_TRUE(traceLines(world.runtime.trace(), "LevelEnd").empty());
    EXPECT_FALSE(gm->uiElements.levelPassedPanel->activeSelf());
    // 4.9 + 0.2 = 5.1 s after the goal, just past the five-second wait.
    world.seconds(0.2);
    const std::vector<std::string> expected = {
        R"("event":"LevelsAnalytics","episode":1,"level":0,"state":"started"})",
        R"("event":"LevelEvent","level":0,"status":"Started"})",
        R"("event":"LevelsAnalytics","episode":1,"level":0,"state":"win"})",
        R"("event":"LevelsAnalytics","episode":1,"level":0,"state":"ended"})",
        R"("event":"LevelEvent","level":0,"status":"Completed"})",
        R"("event":"LevelEnd"})",
        R"("event":"stateChanged","state":"passed"})",
    };
    EXPECT_EQ(reports(), expected);
    EXPECT_TRUE(gm->uiElements.levelPassedPanel->activeSelf());
    EXPECT_FALSE(gm->uiElements.mainMenuPanel->activeSelf());
    EXPECT_TRUE(world.log.contains("Current State passed"));
}

// A defender knocks the ball away, the keeper catches it frames later: each touch fails the level
// and ends it again, but the failure is reported and its screen shown once.
TEST_F(GameManagerTest, EachFailureEndsTheLevelAgainButTheLossIsReportedAndShownOnce) {
    GameConstants::setLevelNumber(7);
    BallController::Onfailed.raise();
    world.seconds(0.5);
    // The second touch comes at 0.5 s, inside the first one's 0.75 s wait. At 0.8 s one LevelEnd
    // is expected, at 0.75; had the second touch restarted the wait, it would come at 1.25.
    BallController::Onfailed.raise();
    world.seconds(0.3);
    auto ends = traceLines(world.runtime.trace(), "LevelEnd");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(traceTime(ends[0]), 0.75, 0.02);
    EXPECT_TRUE(gm->uiElements.levelFailedPanel->activeSelf());
    // Now at 1.3 s, past the second touch's own end at 0.5 + 0.75 = 1.25 s, which adds the last
    // LevelEnd below with no second report or state change.
    world.seconds(0.5);
    const std::vector<std::string> expected = {
        R"("event":"LevelsAnalytics","episode":1,"level":0,"state":"started"})",  // before the number was set
        R"("event":"LevelEvent","level":0,"status":"Started"})",
        R"("event":"LevelsAnalytics","episode":1,"level":7,"state":"lost"})",
        R"("event":"LevelsAnalytics","episode":1,"level":7,"state":"ended"})",
        R"("event":"LevelEvent","level":7,"status":"Failed"})",
        R"("event":"LevelEnd"})",
        R"("event":"stateChanged","state":"failed"})",
        R"("event":"LevelEnd"})",
    };
    EXPECT_EQ(reports(), expected);
    EXPECT_TRUE(gm->uiElements.levelFailedPanel->activeSelf());
}

// The reports are sent from inside the ball's physics callbacks: services that throw on every
// send are logged, and the level still waits, ends and shows its result.
TEST_F(GameManagerTest, ThrowingAnalyticsServicesNeverStopTheLevel) {
    world.create("TavixAnalysisManager").add<TavixAnalysisManager>();
    sdk::SecondAnalyticsSdk::get().initialize();
    // The analytics manager needs time to become ready; the failures are armed after that, so the
    // goal's reports are what meets them.
    world.seconds(1.0);
    ASSERT_TRUE(TavixAnalysisManager::ready());
    sdk::AnalyticsSdk::get().failEvents("analytics down");
    sdk::SecondAnalyticsSdk::get().failEvents("second service down");
    BallController::Onpassed.raise();
    world.seconds(5.2);
    EXPECT_EQ(traceLines(world.runtime.trace(), "LevelEnd").size(), 1u);
    EXPECT_TRUE(gm->uiElements.levelPassedPanel->activeSelf());
    EXPECT_TRUE(world.log.contains("Analytics event Levels not sent: analytics down", engine::LogLevel::Error));
    EXPECT_TRUE(world.log.contains("Game event LEVEL_ANALYSIS level 0 status Completed not sent: second service down",
                                   engine::LogLevel::Error));
    // The two services are reached through get() and outlive this world, so their armed failures
    // are cleared here.
    engine::ProcessState::resetAll();
}

TEST_F(GameManagerTest, ChestMenuKeepsThePassedStateAndClicksWithoutListenersAreQuiet) {
    gm->SwitchState(GameState::passed);
    gm->EnableChestMenu();
    EXPECT_EQ(gm->myCurrentState, GameState::passed);
    EXPECT_TRUE(gm->uiElements.chestboxPanel->activeSelf());
    EXPECT_FALSE(gm->uiElements.levelPassedPanel->activeSelf());
    // Applies the current state again: it is still passed, so the passed panel returns.
    gm->ImplementNextState();
    EXPECT_TRUE(gm->uiElements.levelPassedPanel->activeSelf());
    gm->OnButtonClicked();  // nobody listens: nothing happens
}

TEST_F(GameManagerTest, DisabledDriverStopsListening) {
    gm->entity().setActive(false);
    BallController::Onpassed.raise();
    // Six seconds outlast the five-second wait, so a goal that had been heard would have left its
    // LevelEnd by now.
    world.seconds(6.0);
    EXPECT_TRUE(traceLines(world.runtime.trace(), "LevelEnd").empty());
}

}  // namespace
