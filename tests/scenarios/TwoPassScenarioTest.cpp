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
