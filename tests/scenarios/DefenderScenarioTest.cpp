#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/data/GameAssets.h"
#include "scenarios/ScenarioWorld.h"

using testing_support::ScenarioWorld;
using testing_support::traceLines;

namespace {

const auto levelNamed = ScenarioWorld::levelNamed;

// "Marked Pass": the carrier at (-40, 0, -25.3) passes to the mate at (-22, 0, -25.3); his
// defender starts 2.5 off the passing line.
TEST(DefenderScenario, APassCutOutByTheMarkingDefenderIsLost) {
    ScenarioWorld world(levelNamed("Marked Pass"));
    // A short swipe from well ahead of the kicker: a low pass (a full one would be lofted over him).
    world.swipe({-38.0f, 0.0f, -25.3f}, {-22.0f, 0.0f, -25.3f});
    world.seconds(6.0);
    ASSERT_TRUE(world.saw("kickEvent"));
    const auto touches = traceLines(world.runtime.trace(), "defenderTouch");
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_NE(touches[0].find("\"player\":\"Defender0\",\"rule\":\"knockAway\""), std::string::npos);
    EXPECT_FALSE(world.saw("Onpassed"));
    EXPECT_EQ(traceLines(world.runtime.trace(), "Onfailed").size(), 1u);
    EXPECT_NE(traceLines(world.runtime.trace(), "stateChanged").back().find("failed"), std::string::npos);
}

// "Keeper Duel": one kicker at (-18, 0, -25.3) against the keeper.
TEST(KeeperScenario, AShotStraightAtTheKeeperIsCaughtAndLost) {
    ScenarioWorld world(levelNamed("Keeper Duel"));
    world.swipe({-17.7f, 0.0f, -25.3f}, {1.0f, 0.8f, -25.3f});
    world.seconds(5.0);
    ASSERT_TRUE(world.saw("kickEvent"));
    EXPECT_TRUE(world.saw("keeperCatch"));
    EXPECT_EQ(traceLines(world.runtime.trace(), "Onfailed").size(), 1u);
    EXPECT_FALSE(world.saw("Onpassed"));
    const auto emoji = traceLines(world.runtime.trace(), "keeperEmoji");
    ASSERT_EQ(emoji.size(), 1u);
    EXPECT_NE(emoji[0].find("\"state\":5"), std::string::npos);  // he laughs
}

TEST(KeeperScenario, AShotIntoTheCornerBeatsHisDive) {
    ScenarioWorld world(levelNamed("Keeper Duel"));
    world.swipe({-17.7f, 0.0f, -25.3f}, {1.0f, 0.5f, -28.0f});
    world.seconds(5.0);
    const auto read = traceLines(world.runtime.trace(), "keeperRead");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_NE(read[0].find("\"class\":\"shot\""), std::string::npos);
    EXPECT_TRUE(world.saw("keeperDive"));
    EXPECT_FALSE(world.saw("keeperCatch"));
    EXPECT_EQ(traceLines(world.runtime.trace(), "Onpassed").size(), 1u);
    EXPECT_FALSE(world.saw("Onfailed"));
}

}  // namespace

namespace {

// A swipe bowed to the left: the ball sets off left of the keeper and curls back inside the post
// while he dives the other way.
TEST(KeeperScenario, ACurvedShotAroundTheKeeperScores) {
    ScenarioWorld world(ScenarioWorld::levelNamed("Keeper Duel"));
    world.swipe({-17.7f, 0.0f, -25.3f}, {1.0f, 1.0f, -26.8f}, -200.0f);
    world.seconds(6.0);
    const auto drawn = traceLines(world.runtime.trace(), "OnLineDrawn");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NE(drawn[0].find("\"curve\":-1."), std::string::npos);
    EXPECT_TRUE(world.saw("keeperDive"));
    EXPECT_EQ(traceLines(world.runtime.trace(), "Onpassed").size(), 1u);
    EXPECT_FALSE(world.saw("Onfailed"));
}

}  // namespace
