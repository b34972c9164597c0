/*
 * Checks the reporter that turns level, shop, fail and ad happenings into events for two services.
 * Level and ad events go to the second analytics service, which must be initialised first;
 * summary, shop and fail events go to the main one. Nothing is remembered between calls, so equal
 * reports are sent again. Failures of a service end in the log, and only the first reporter in a
 * world stays.
 */
#include <gtest/gtest.h>

#include "services/analytics/GameEventManager.h"
#include "support/AnalyticsWorld.h"

using testing_support::AnalyticsWorld;

namespace {

struct GameEventReporter : ::testing::Test {
    AnalyticsWorld world;
    GameEventManager* reporter = nullptr;

    void SetUp() override {
        reporter = &world.create("GameEventManager").add<GameEventManager>();
        // Without this the level events would be dropped, as the gate test at the end shows.
        world.initialiseSecondService();
    }
    static std::vector<std::string> sent() { return AnalyticsWorld::sentTexts("secondAnalytics"); }
};

// No once-per-install flags here: a replay is reported again, and a pass ends like a failure.
TEST_F(GameEventReporter, StartsFailuresAndPassesAreReportedEveryTime) {
    // Every call sends two events: a detailed one with level and status, then a short one. The
    // short one is LevelEnded for both Failed and Completed, so only the detailed one tells a pass
    // from a failure.
    reporter->LevelEvent(LevelState::Started, 3);
    reporter->LevelEvent(LevelState::Failed, 3);
    reporter->LevelEvent(LevelState::Started, 3);
    reporter->LevelEvent(LevelState::Completed, 3);
    EXPECT_EQ(sent(), (std::vector<std::string>{"LEVEL_ANALYSIS LEVEL=3 STATUS=Started", "Started",
                                                "LEVEL_ANALYSIS LEVEL=3 STATUS=Failed", "LevelEnded",
                                                "LEVEL_ANALYSIS LEVEL=3 STATUS=Started", "Started",
                                                "LEVEL_ANALYSIS LEVEL=3 STATUS=Completed", "LevelEnded"}));
}

TEST_F(GameEventReporter, TheOtherReportsGoToTheirServices) {
    reporter->LevelSummaryEvent(LevelSummary::NotNow);
    reporter->ShopEvent(ShopState::Claimed);
    reporter->FailEvent(FailState::CrossedTheLine, 12);
    reporter->AdEvent("shop_ad");
    EXPECT_EQ(AnalyticsWorld::sentTexts("analytics"),
              (std::vector<std::string>{"LevelSummary Status=NotNow", "ShopItems Status=Claimed",
                                        "FailLevelAnalysis CrossedTheLine=12"}));
    // The ad event uses its argument as the whole event name and carries no parameters.
    EXPECT_EQ(sent(), (std::vector<std::string>{"shop_ad"}));
}

TEST_F(GameEventReporter, AFailingSendIsLoggedAndNeverThrown) {
    sdk::SecondAnalyticsSdk::get().failEvents("service down");
    EXPECT_NO_THROW(reporter->LevelEvent(LevelState::Completed, 1));
    // The log line names the event, level and status, so a lost report can be identified from the
    // log alone.
    EXPECT_TRUE(world.log.contains("Game event LEVEL_ANALYSIS level 1 status Completed not sent: service down",
                                   engine::LogLevel::Error));
}

TEST_F(GameEventReporter, ASecondReporterGoesAndTheFirstStays) {
    world.create("GameEventManager").add<GameEventManager>();
    // The surplus reporter is gone after this frame, and Instance still points to the one from
    // SetUp.
    world.frame();
    EXPECT_EQ(GameEventManager::Instance.get(), reporter);
    EXPECT_EQ(world.runtime.findAll<GameEventManager>().size(), 1u);
}

TEST(GameEventReporterGate, NothingBeforeTheSecondServiceIsInitialised) {
    AnalyticsWorld world;
    auto& reporter = world.create("GameEventManager").add<GameEventManager>();
    reporter.LevelEvent(LevelState::Started, 0);
    // Called without a service name, so it covers the journal as a whole and not just the second
    // service.
    EXPECT_TRUE(AnalyticsWorld::sent().empty());
}

}  // namespace
