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
      {"t": 0.4583, "duration": 0.35, "points": [[222.8, 1182.0], [288.2, 1075.7], [353.6, 969.3], [419.0, 863.0], [484.3, 756.7], [549.7, 650.4], [615.1, 544.1], [680.5, 437.8], [745.9, 331.5]]},
      {"t": 6.2917, "duration": 0.35, "points": [[334.2, 1011.8], [349.9, 938.7], [365.7, 865.6], [381.5, 792.6], [397.2, 719.5], [413.0, 646.5], [428.8, 573.4], [444.5, 500.4], [460.3, 427.3]]},
      {"t": 14.075, "duration": 0.35, "points": [[222.8, 1182.0], [311.5, 1079.2], [400.3, 976.5], [489.0, 873.8], [577.7, 771.1], [666.4, 668.4], [755.2, 565.6], [843.9, 462.9], [932.6, 360.2]]}]})",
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
