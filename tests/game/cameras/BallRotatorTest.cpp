/*
 * Moves a ball through a small physics world and checks how BallRotator turns it to match its
 * motion. Static events steer the component: a drawn line picks the reference axis, a kick lets
 * the spin start, a take-position freezes it again, and a reception restores the rolling axis.
 * Between events the tests set the body's velocity by hand and step frames, then read the turn
 * from the ball's rotation.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/ball/BallController.h"
#include "game/ball/LineRendererScript.h"
#include "game/cameras/BallRotator.h"
#include "support/TestWorld.h"

using velmora::BallController;
using velmora::BallRotator;
using velmora::LineRendererScript;

namespace {

class BallSpin : public ::testing::Test {
  protected:
    testing_support::TestWorld world;
    engine::PhysicsModule& physics = world.runtime.addModule<engine::PhysicsModule>(world.runtime);
    engine::Entity& ball = world.create("Ball");
    engine::Rigidbody* rb = nullptr;
    BallRotator* spin = nullptr;

    void SetUp() override {
        world.runtime.time().fixedDelta = testing_support::TestWorld::kFrame;  // the ball moves every frame
        ball.add<engine::SphereCollider>(0.11f);
        rb = &ball.add<engine::Rigidbody>();
        // Gravity would add to the speed a test sets, and the expected turn is worked out from
        // that speed alone.
        rb->setUseGravity(false);
        spin = &ball.add<BallRotator>();
        spin->rb = rb;
    }

    // Degrees the ball has turned from its starting orientation.
    float turned() const { return glm::degrees(glm::angle(ball.transform().rotation())); }
};

TEST_F(BallSpin, TheSwipeCurveTruncatedToWholeUnitsPicksTheAxis) {
    struct Case {
        float curve;
        glm::vec3 axis;
    };
    const glm::vec3 up(0, 1, 0), left(-1, 0, 0), right(1, 0, 0);
    // Truncation goes toward zero: 0.9 and -0.9 become 0 and keep the up axis, while -1.7 becomes
    // -1 and gives right.
    for (const Case& c : {Case{0.0f, up}, Case{0.9f, up}, Case{-0.9f, up}, Case{1.0f, left}, Case{2.0f, left},
                          Case{-1.0f, right}, Case{-1.7f, right}}) {
        SCOPED_TRACE(c.curve);
        LineRendererScript::OnLineDrawn.raise(glm::vec3(0.0f), c.curve, 3.0f);
        EXPECT_EQ(spin->RotationAxis, c.axis);
    }
    // A reception (without taking position) goes back to rolling.
    engine::Entity& mate = world.create("Mate");
    BallController::onGrabtheball.raise(nullptr, mate.transform());
    EXPECT_EQ(spin->RotationAxis, up);
}

TEST_F(BallSpin, TurnsOnlyAboveSpeedOneAtTheGainPerUnitOfSpeed) {
    EXPECT_EQ(spin->spinRate(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(spin->spinRate(1.01f), 1.01f * 500.0f);

    world.frame();  // the first sample of the ball's position
    // The spin is frozen until a kick, so without this the slow case below would pass for the
    // wrong reason.
    BallController::kickEvent.raise(glm::vec3(0.0f));
    rb->setVelocity({0.2f, 0.0f, 0.0f});  // 0.2 < 1: rolls nowhere
    world.frames(10);
    EXPECT_NEAR(turned(), 0.0f, 1e-3f);

    rb->setVelocity({2.0f, 0.0f, 0.0f});
    world.frames(6);
    // 2 × 500 degrees a second for 6 frames, about the axis up × motion = -z (a forward roll).
    EXPECT_NEAR(turned(), 2.0f * 500.0f * 6.0f / 60.0f, 1.0f);
    const glm::vec3 axis = glm::axis(ball.transform().rotation());
    EXPECT_NEAR(axis.z, -1.0f, 1e-3f);
}

TEST_F(BallSpin, FrozenFromTheStartAndAgainAtEachTakePosition) {
    rb->setVelocity({3.0f, 0.0f, 0.0f});
    world.frames(10);
    EXPECT_NEAR(turned(), 0.0f, 1e-3f) << "spins before the first kick";

    BallController::kickEvent.raise(glm::vec3(0.0f));
    world.frames(3);
    EXPECT_GT(turned(), 1.0f);
    const glm::quat atPosition = ball.transform().rotation();
    engine::Entity& kicker = world.create("Kicker");
    BallController::OntakingPosition.raise(kicker.transform());
    world.frames(10);
    // Multiplying by the inverse of the saved rotation leaves just the turn made since the
    // take-position.
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(atPosition) * ball.transform().rotation())), 0.0f, 0.01f);
}

TEST_F(BallSpin, MotionAlongTheReferenceAxisLeavesNoAxisAndNoTurn) {
    LineRendererScript::OnLineDrawn.raise(glm::vec3(0.0f), 1.5f, 3.0f);  // axis (-1, 0, 0)
    world.frame();
    BallController::kickEvent.raise(glm::vec3(0.0f));
    rb->setVelocity({4.0f, 0.0f, 0.0f});
    world.frames(10);
    const glm::quat q = ball.transform().rotation();
    // Axis (-1, 0, 0) crossed with motion along +x is the zero vector, which cannot be normalised;
    // dividing by its length would put NaN into the rotation.
    EXPECT_FALSE(std::isnan(q.w));
    EXPECT_NEAR(turned(), 0.0f, 1e-3f);
}

}  // namespace
