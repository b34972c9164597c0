#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "scenarios/ScenarioWorld.h"

using testing_support::ScenarioWorld;
using testing_support::traceLines;
using testing_support::traceTime;

namespace {

glm::vec3 positionOf(ScenarioWorld& w, const std::string& name) {
    engine::Entity* e = w.runtime.findEntity(name);
    return e ? e->transform().position() : glm::vec3(0.0f);
}

// Level 4: the carrier at (-45, -40) faces the first receiver 25 m up the pitch's width; a
// third mate waits nearer the goal.
TEST(TwoPassScenario, APassIsRunDownAndReceivedByTheMateOnItsLine) {
    ScenarioWorld world(3);
    world.swipe(positionOf(world, "Mate0"), positionOf(world, "Mate1") + glm::vec3(0, 0, 6));
    world.seconds(4.0);
    const auto& trace = world.runtime.trace();
    ASSERT_EQ(traceLines(trace, "kickEvent").size(), 1u);
    // The receiver stands on the ball's line: it runs to it and, being the furthest runner,
    // takes the second look 0.15 s after the kick.
    const auto look = traceLines(trace, "secondLook");
    ASSERT_EQ(look.size(), 1u);
    EXPECT_NE(look[0].find("Mate1"), std::string::npos);
    EXPECT_NEAR(traceTime(look[0]) - traceTime(traceLines(trace, "kickEvent")[0]), 0.15, 0.02);
    const auto grab = traceLines(trace, "onGrabtheball");
    ASSERT_FALSE(grab.empty());
    EXPECT_NE(grab[0].find("Mate1"), std::string::npos);
    EXPECT_FALSE(world.saw("Onfailed"));
}

}  // namespace

namespace {

// "Two Passes": the carrier passes across to the first mate, who runs the ball down, turns,
// takes position; he passes on to the mate nearer the goal, who takes position and scores.
// The swipes are what the level checker found, on the 1080×1920 script screen.
TEST(TwoPassScenario, PassesToMatesWhoTakePositionThenScore) {
    ScenarioWorld world(ScenarioWorld::levelNamed("Two Passes"));
    world.runtime.input().setScript(engine::InputScript::parse(R"({"swipes": [
      {"t": 0.45, "duration": 0.35, "points": [[369.5, 1593.9], [439.5, 1055.2], [509.5, 516.4]]},
      {"t": 6.2667, "duration": 0.35, "points": [[369.5, 1593.9], [332.9, 1160.5], [296.2, 727.0]]},
      {"t": 12.1667, "duration": 0.35, "points": [[369.5, 1593.9], [525.9, 1087.5], [682.2, 581.1]]}]})",
                                                               "two-passes"));
    world.seconds(20.0);
    const auto& trace = world.runtime.trace();
    const auto kicks = traceLines(trace, "kickEvent");
    const auto positions = traceLines(trace, "OntakingPosition");
    const auto settled = traceLines(trace, "OnCameraSwitch");
    ASSERT_EQ(kicks.size(), 3u);
    ASSERT_EQ(positions.size(), 2u);
    ASSERT_EQ(settled.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // Each receiver takes position after the kick that reached him, and input comes back
        // 1.65 s later, before the next kick.
        EXPECT_GT(traceTime(positions[i]), traceTime(kicks[i]));
        EXPECT_NEAR(traceTime(settled[i]) - traceTime(positions[i]), 1.65, 0.02);
        EXPECT_LT(traceTime(settled[i]), traceTime(kicks[i + 1]));
    }
    EXPECT_NE(positions[0].find("Mate1"), std::string::npos);
    EXPECT_NE(positions[1].find("Mate2"), std::string::npos);
    ASSERT_EQ(traceLines(trace, "Onpassed").size(), 1u);
    EXPECT_FALSE(world.saw("Onfailed"));
}

}  // namespace
