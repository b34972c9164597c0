/*
 * Pins the numeric rules that turn an aimed swipe into a shot, calling the KickRules functions
 * directly with no world or physics. The tests go through the stages in turn: whether a target
 * lies in kicking range, the drag and strength its tag gives, the lift, the impulse, and the
 * sideways force that bends the flight. The inputs are passed as arguments and the cases share no
 * state.
 */
#include <gtest/gtest.h>

#include "game/ball/KickRules.h"

using namespace velmora;

TEST(KickRules, RangeIsAStrictConeAroundTheFacing) {
    const glm::vec3 pivot(0.0f), forward(1, 0, 0);
    const float rad = glm::radians(45.0f);
    const glm::vec3 onEdge(std::cos(rad) * 10, 0, std::sin(rad) * 10);
    // 0.01 rad is about 0.57 degrees, so this point lies at roughly 44.4 degrees and the other on
    // 45: the pair brackets the limit.
    const glm::vec3 inside(std::cos(rad - 0.01f) * 10, 0, std::sin(rad - 0.01f) * 10);
    EXPECT_FALSE(KickRules::inKickRange(onEdge, pivot, forward, 45.0f));
    EXPECT_TRUE(KickRules::inKickRange(inside, pivot, forward, 45.0f));
    EXPECT_FALSE(KickRules::inKickRange({-5, 0, 0}, pivot, forward, 45.0f));
    // A target on the pivot itself has no direction: 90 degrees, out of range.
    EXPECT_FALSE(KickRules::inKickRange(pivot, pivot, forward, 45.0f));
}

TEST(KickRules, DragAndStrengthFollowTheTargetTag) {
    struct Case {
        float length;
        const char* tag;
        float drag, strength;
        bool cancelled;
    };
    // For a 3.0 swipe the ground keeps the strength, goal gives 3.45 (× 1.15) and boundry 4.5 (×
    // 1.5). The short swipes at the ground and at a Player keep their length but get drag 1.5.
    const Case cases[] = {
        {3.0f, "ground", 0.6f, 3.0f, false},  {1.5f, "ground", 1.5f, 1.5f, false}, {3.0f, "goal", 0.35f, 3.45f, false},
        {3.0f, "boundry", 0.35f, 4.5f, true}, {1.9f, "Player", 1.5f, 1.9f, false},
    };
    for (const Case& c : cases) {
        const auto s = KickRules::shotFor(c.length, c.tag);
        EXPECT_FLOAT_EQ(s.drag, c.drag) << c.tag << " " << c.length;
        EXPECT_FLOAT_EQ(s.length, c.strength) << c.tag;
        EXPECT_EQ(s.curveCancelled, c.cancelled) << c.tag;
        EXPECT_EQ(s.raiseTarget, c.cancelled) << c.tag;
    }
}

TEST(KickRules, LiftByStrengthAndAimHeight) {
    EXPECT_FLOAT_EQ(KickRules::liftFor(3.0f, 0.0f, 0.0f).lift, 8.25f);
    EXPECT_FALSE(KickRules::liftFor(3.0f, 0.0f, 0.0f).lofted);
    EXPECT_TRUE(KickRules::liftFor(3.0f, 0.35f, 0.9f).lofted);
    EXPECT_FLOAT_EQ(KickRules::liftFor(3.45f, 0.2f, 0.0f).lift, 2.75f * 3.45f);
    // 2.75 × 4.5 would be 12.375, yet the lift expected here is 10.
    EXPECT_FLOAT_EQ(KickRules::liftFor(4.5f, 10.0f, 0.0f).lift, 10.0f);
    EXPECT_FLOAT_EQ(KickRules::liftFor(1.5f, 0.0f, 0.0f).lift, 1.2f);
    EXPECT_FLOAT_EQ(KickRules::liftFor(2.7f, 0.3f, 1.0f).lift, 1.2f);
}

TEST(KickRules, ImpulseAlongTheAimWithLift) {
    const glm::vec3 i = KickRules::impulse({0, 0, 0}, {10, 0, 0}, 3.0f, 2.0f, 8.25f);
    EXPECT_NEAR(i.x, 3.6f, 1e-5f);
    EXPECT_NEAR(i.y, 8.25f, 1e-5f);
    // An aim point on the ball gives only the lift.
    const glm::vec3 j = KickRules::impulse({1, 2, 3}, {1, 2, 3}, 3.0f, 2.0f, 1.2f);
    EXPECT_EQ(j, glm::vec3(0.0f, 1.2f, 0.0f));
}

TEST(KickRules, CurveForceIsSidewaysAndEndsPastTheTarget) {
    const glm::vec3 g(0, -9.81f, 0);
    // Flying along +z at 10: a positive curve pushes left (-x) with 0.4 × curve × speed.
    auto s = KickRules::curveStep(2.0f, {0, 0, 0}, {0, 0, 20}, {0, 1, 5}, {0, 3, 10}, g);
    EXPECT_FALSE(s.finished);
    // 0.4 × 2 × 10 = 8: the climb of 3 in the velocity {0, 3, 10} adds nothing, whereas its full
    // length of about 10.44 would give 8.35.
    EXPECT_NEAR(s.force.x, -8.0f, 1e-4f);
    EXPECT_NEAR(s.force.y, 0.0f, 1e-6f);
    EXPECT_NEAR(s.force.z, 0.0f, 1e-6f);
    auto r = KickRules::curveStep(-1.0f, {0, 0, 0}, {0, 0, 20}, {0, 1, 5}, {0, 0, 10}, g);
    EXPECT_NEAR(r.force.x, 4.0f, 1e-4f);
    // Farther from the kick point than the target: the curve is over.
    auto done = KickRules::curveStep(2.0f, {0, 0, 0}, {0, 0, 20}, {0, 0, 20.5f}, {0, 0, 10}, g);
    EXPECT_TRUE(done.finished);
    EXPECT_EQ(done.force, glm::vec3(0.0f));
}
