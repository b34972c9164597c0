/*
 * Each test swipes from the single mate of the first level, lets the world run, and reads the
 * outcome from the runtime's trace. The delays are differences between the times of two trace
 * lines, so they don't depend on how long the ball was in flight. The last test watches the
 * carrier's collider directly instead, around the moment of the kick.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/ball/BallController.h"
#include "scenarios/ScenarioWorld.h"
#include "scenes/level/PitchGeometry.h"

using testing_support::ScenarioWorld;
using testing_support::traceLines;
using testing_support::traceTime;

namespace {

// Level 1 has one mate at (-16, 0, -25.3) facing the goal.
const glm::vec3 kKicker{-16.0f, 0.0f, -25.3f};
// Swipes start 0.3 in front of the kicker on the goal side, since the goal lies toward larger x.
const glm::vec3 kTouch = kKicker + glm::vec3(0.3f, 0.0f, 0.0f);

TEST(FirstShotScenario, ASwipeAtTheNetScoresAndShowsThePassedPanelFiveSecondsLater) {
    ScenarioWorld world(0);
    world.swipe(kTouch, {velmora::pitch::kGoalLineX + 1.0f, 1.0f, velmora::pitch::kCentreZ});
    // Has to cover the flight of the ball and the 5 s wait before LevelEnd.
    world.seconds(10.0);
    const auto& trace = world.runtime.trace();
    ASSERT_TRUE(world.saw("kickEvent")) << "no kick";
    ASSERT_EQ(traceLines(trace, "Onpassed").size(), 1u);
    EXPECT_FALSE(world.saw("Onfailed"));
    const double goal = traceTime(traceLines(trace, "Onpassed")[0]);
    const auto end = traceLines(trace, "LevelEnd");
    ASSERT_EQ(end.size(), 1u);
    // The tolerance of 0.05 s is three frames at 60 frames a second.
    EXPECT_NEAR(traceTime(end[0]) - goal, 5.0, 0.05);
    EXPECT_NE(traceLines(trace, "stateChanged").back().find("passed"), std::string::npos);
}

TEST(FirstShotScenario, AShotOutOfPlayFailsAfterThreeQuartersOfASecond) {
    ScenarioWorld world(0);
    // Released over the wall beside the goal: a boundary target, lobbed out of play.
    world.swipe(kTouch, {1.5f, 0.0f, -14.0f});
    world.seconds(12.0);
    const auto& trace = world.runtime.trace();
    ASSERT_TRUE(world.saw("kickEvent"));
    EXPECT_FALSE(world.saw("Onpassed"));
    const auto failed = traceLines(trace, "Onfailed");
    ASSERT_FALSE(failed.empty());
    const auto end = traceLines(trace, "LevelEnd");
    ASSERT_FALSE(end.empty());
    // Onfailed may appear more than once here, so the delay is counted from the first one.
    EXPECT_NEAR(traceTime(end[0]) - traceTime(failed[0]), 0.75, 0.05);
    EXPECT_NE(traceLines(trace, "stateChanged").back().find("failed"), std::string::npos);
}

TEST(FirstShotScenario, ATapWithoutASwipeKicksNothing) {
    ScenarioWorld world(0);
    // The drag covers only 0.05, too short to be taken as a swipe.
    world.swipe(kTouch, kTouch + glm::vec3(0.05f, 0.0f, 0.0f));
    world.seconds(2.0);
    EXPECT_FALSE(world.saw("kickEvent"));
}

}  // namespace

#include "engine/physics/CapsuleCollider.h"

namespace {

// The starting carrier aims like any kicker: his body is off so his own shot cannot touch him,
// and it comes back 0.15 s after the kick.
TEST(FirstShotScenario, TheCarriersBodyIsOffUntilJustAfterHisKick) {
    ScenarioWorld world(0);
    engine::Entity* carrier = world.runtime.findEntity("Mate0");
    ASSERT_NE(carrier, nullptr);
    auto* body = carrier->get<engine::CapsuleCollider>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->enabled());
    world.swipe(kTouch, {velmora::pitch::kGoalLineX + 1.0f, 1.0f, velmora::pitch::kCentreZ});
    while (!world.saw("kickEvent") && world.runtime.time().time < 3.0) world.frame();
    // Looks at 0.1 s and then 0.2 s after the kick, one on each side of the 0.15 s at which the
    // body returns.
    world.seconds(0.1);
    EXPECT_FALSE(body->enabled());
    world.seconds(0.1);
    EXPECT_TRUE(body->enabled());
}

}  // namespace
