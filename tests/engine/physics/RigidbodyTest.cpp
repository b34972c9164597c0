/*
 * Checks how a rigidbody's velocity and position change under gravity, drag, forces, kinematic
 * moves, teleports, sleep and frozen rotation. The tests make a ball, often without gravity so
 * that a single influence remains, advance it by fixed steps and compare with values worked out
 * from the step length. Changes made between steps, to the body or its transform, must be picked
 * up by the next step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PhysicsTestWorld.h"

using engine::ForceMode;
using engine::Rigidbody;
using testing_support::PhysicsTestWorld;

namespace {

constexpr float kDt = PhysicsTestWorld::kStep;

TEST(Rigidbody, FallsUnderGravityThroughTheFixedSteps) {
    PhysicsTestWorld world;
    Rigidbody& ball = world.ball({0, 100, 0});
    world.seconds(1.0);  // 50 fixed steps of 0.02 s
    // Semi-implicit Euler: v_n = g·n·dt, y_n = y0 + g·dt²·n(n+1)/2.
    const int n = 50;
    EXPECT_NEAR(ball.velocity().y, -9.81f * n * kDt, 1e-3f);
    // The fall is 9.81 · 0.0004 · 1275 = 5.003 m, against 4.905 m for continuous motion. The
    // tolerance is tight enough to tell the two apart.
    EXPECT_NEAR(ball.transform().position().y, 100.0f - 9.81f * kDt * kDt * n * (n + 1) / 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(ball.transform().position().x, 0.0f);
}

TEST(Rigidbody, DragScalesVelocityEachStepByTheDragLaw) {
    struct Case {
        float drag;
        int steps;
    };
    // With drag 60 the factor would be 1 - 60 · 0.02 = -0.2. It is held at zero, so the ball stops
    // instead of turning back. Drag 0.35 over 50 steps leaves about 0.704 of the speed.
    for (const Case c : {Case{0.0f, 10}, Case{0.35f, 50}, Case{1.5f, 30}, Case{60.0f, 1}}) {
        SCOPED_TRACE(c.drag);
        PhysicsTestWorld world;
        Rigidbody& ball = world.ball({0, 10, 0});
        ball.setUseGravity(false);
        ball.drag = c.drag;
        ball.angularDrag = c.drag;
        ball.setVelocity({10, 0, 0});
        ball.setAngularVelocity({0, 2, 0});
        world.steps(c.steps);
        const float factor = std::pow(std::max(0.0f, 1.0f - c.drag * kDt), static_cast<float>(c.steps));
        EXPECT_NEAR(ball.velocity().x, 10.0f * factor, 1e-4f);
        EXPECT_NEAR(ball.angularVelocity().y, 2.0f * factor, 1e-4f);
    }
}

TEST(Rigidbody, ForceModesDifferInMassAndTiming) {
    struct Case {
        ForceMode mode;
        float immediate;  // velocity change before any step
        float afterOneStep;
    };
    // Mass 2, vector 4 along x.
    for (const Case c :
         {Case{ForceMode::Force, 0.0f, 4.0f / 2.0f * kDt}, Case{ForceMode::Acceleration, 0.0f, 4.0f * kDt},
          Case{ForceMode::Impulse, 2.0f, 2.0f}, Case{ForceMode::VelocityChange, 4.0f, 4.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        PhysicsTestWorld world;
        Rigidbody& ball = world.ball({0, 10, 0});
        ball.setUseGravity(false);
        ball.setMass(2.0f);
        ball.addForce({4, 0, 0}, c.mode);
        // Impulse and VelocityChange act at once, while Force and Acceleration wait for the step.
        // Force divides by the mass: 4 / 2 · 0.02 = 0.04 m/s, against 0.08 for Acceleration.
        EXPECT_NEAR(ball.velocity().x, c.immediate, 1e-5f);
        world.steps(1);
        EXPECT_NEAR(ball.velocity().x, c.afterOneStep, 1e-5f);
        world.steps(1);  // forces do not carry over into the next step
        EXPECT_NEAR(ball.velocity().x, c.afterOneStep, 1e-5f);
    }
}

TEST(Rigidbody, ForcesAddedWithinAStepAccumulate) {
    PhysicsTestWorld world;
    Rigidbody& ball = world.ball({0, 10, 0});
    ball.setUseGravity(false);
    ball.setMass(1.0f);
    ball.addForce({1, 0, 0});
    ball.addForce({2, 0, 0});
    world.steps(1);
    // Both forces count in full: (1 + 2) / 1 · 0.02 = 0.06 m/s.
    EXPECT_NEAR(ball.velocity().x, 3.0f * kDt, 1e-5f);
}

TEST(Rigidbody, KinematicSwitchFreezesAndReleasesTheBody) {
    PhysicsTestWorld world;
    Rigidbody& ball = world.ball({0, 10, 0});
    world.steps(10);
    ASSERT_LT(ball.velocity().y, -1.0f);

    ball.setKinematic(true);
    // The velocity is cleared by the switch itself, before any step.
    EXPECT_EQ(ball.velocity(), glm::vec3(0.0f));
    const glm::vec3 held = ball.transform().position();
    // Must be dropped, not saved up: after the release below, the speed has to come from gravity
    // alone.
    ball.addForce({0, 100, 0}, ForceMode::Impulse);
    world.steps(10);
    EXPECT_EQ(ball.transform().position(), held);
    EXPECT_EQ(ball.velocity(), glm::vec3(0.0f));

    // A kinematic body follows its transform.
    ball.transform().setPosition({3, 5, 0});
    world.steps(1);
    EXPECT_NEAR(ball.position().x, 3.0f, 1e-5f);

    ball.setKinematic(false);
    world.steps(5);
    // Five steps from rest give -0.981 m/s, so neither the fall before the switch nor the move to
    // the new position leaves any speed behind.
    EXPECT_NEAR(ball.velocity().y, -9.81f * 5 * kDt, 1e-3f);
    EXPECT_LT(ball.transform().position().y, 5.0f);
}

TEST(Rigidbody, MovingKinematicBodyPushesWithItsVelocity) {
    PhysicsTestWorld world;
    Rigidbody& ball = world.ball({0.6f, 0.5f, 0});
    ball.setUseGravity(false);
    engine::Entity& paddle = world.box({0, 0.5f, 0}, {0.2f, 1, 1});
    auto& pusher = paddle.add<Rigidbody>();
    pusher.setKinematic(true);
    for (int i = 0; i < 20; ++i) {
        // Nothing sets a velocity on the paddle; it has to follow from the distance moved per
        // step. The gap to the ball is 0.39 m, so at 0.1 m a step they meet on the fourth move.
        paddle.transform().translate({5.0f * kDt, 0, 0});  // 5 m/s
        world.steps(1);
    }
    EXPECT_GT(ball.velocity().x, 4.0f);
    // The ball must be ahead of the paddle, not passed through by it.
    EXPECT_GT(ball.transform().position().x, paddle.transform().position().x);
}

TEST(Rigidbody, TeleportingADynamicBodyMovesIt) {
    PhysicsTestWorld world;
    Rigidbody& ball = world.ball({0, 10, 0});
    world.steps(3);
    // The step has to take over this position instead of writing the body's old one back. The fall
    // goes on, by less than 2 cm in that step.
    ball.transform().setPosition({7, 20, 0});
    world.steps(1);
    EXPECT_NEAR(ball.transform().position().x, 7.0f, 1e-5f);
    EXPECT_GT(ball.transform().position().y, 19.0f);
}

TEST(Rigidbody, ASleepingBodyWakesForForcesAndVelocity) {
    PhysicsTestWorld world;
    world.ground();
    Rigidbody& ball = world.ball({0, 0.11f, 0});
    world.steps(200);  // four seconds at rest
    ASSERT_TRUE(ball.isSleeping());
    // 200 N for one step on 0.45 kg gives about 8.9 m/s, far more than gravity takes away.
    ball.addForce({0, 200, 0});
    world.steps(1);
    EXPECT_GT(ball.velocity().y, 0.0f);

    // Eight seconds, enough for the ball to come down again and fall asleep.
    world.steps(400);
    ASSERT_TRUE(ball.isSleeping());
    ball.setVelocity({3, 0, 0});
    world.steps(1);
    EXPECT_GT(ball.transform().position().x, 0.0f);
}

TEST(Rigidbody, FreezeRotationKeepsOrientation) {
    PhysicsTestWorld world;
    Rigidbody& ball = world.ball({0, 10, 0});
    ball.setFreezeRotation(true);
    ball.addTorque({0, 0, 5}, ForceMode::Impulse);
    // Set after the freeze, so spin must be refused both from a torque and from a direct
    // assignment.
    ball.setAngularVelocity({1, 1, 1});
    world.steps(10);
    EXPECT_EQ(ball.angularVelocity(), glm::vec3(0.0f));
    // Exactly the identity; the quaternion's constructor takes w first.
    EXPECT_EQ(ball.transform().rotation(), glm::quat(1, 0, 0, 0));
}

}  // namespace
