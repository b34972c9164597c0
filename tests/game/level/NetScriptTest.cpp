/*
 * Checks how a net reacts to the memory reported for the device. Each case builds its own world
 * with a fixed figure, then raises the ball's static events by hand and reads the cloth. With 3000
 * MB the cloth runs, takes the ball's collider and gets a brief push; with 2999 MB it stays
 * disabled and unchanged.
 */
#include <gtest/gtest.h>

#include "engine/EngineModules.h"
#include "engine/cloth/Cloth.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/ball/BallController.h"
#include "game/level/NetScript.h"
#include "support/TestWorld.h"

using velmora::BallController;
using velmora::NetScript;

namespace {

TEST(GoalNet, EnoughMemoryGivesTheBallsColliderAndATimedPushOnAGoal) {
    struct Case {
        int memoryMB;
        bool simulated;
    };
    for (const Case& c : {Case{2999, false}, Case{3000, true}}) {
        SCOPED_TRACE(c.memoryMB);
        testing_support::TestWorld world;
        engine::installEngineModules(world.runtime);
        world.runtime.app().overrideSystemMemoryMB(c.memoryMB);

        engine::Entity& ball = world.create("Ball");
        auto& capsule = ball.add<engine::CapsuleCollider>(0.11f, 0.22f);
        engine::Entity& net = world.create("Net");
        engine::Cloth* built = nullptr;
        {
            // The batch ends with this block, so the cloth's address is kept in `built` for the
            // checks that follow.
            engine::ActivationBatch scene(world.runtime);  // wired before it wakes, as a scene build does
            net.add<engine::MeshRenderer>();
            built = &net.add<engine::Cloth>();
            net.add<NetScript>().cloth = built;
        }
        engine::Cloth& cloth = *built;
        world.frame();

        EXPECT_TRUE(world.log.contains("Total RAM on device: " + std::to_string(c.memoryMB) + " MB"));
        EXPECT_EQ(cloth.enabled(), c.simulated);

        BallController::getcollider.raise(&capsule);
        // An assert, because the lines below index the first capsule.
        ASSERT_EQ(cloth.capsules().size(), c.simulated ? 1u : 0u);
        if (c.simulated) {
            EXPECT_EQ(cloth.capsules()[0].entity.get(), &ball);
            EXPECT_FLOAT_EQ(cloth.capsules()[0].radius, 0.11f);
        }

        BallController::Onpassed.raise();
        const glm::vec3 push = c.simulated ? glm::vec3(10.0f, 0.0f, 0.0f) : glm::vec3(0.0f);
        EXPECT_EQ(cloth.externalAcceleration, push);
        // 0.15 s is still inside the 0.2 s push; the further 0.1 s makes 0.25 s, past its end.
        world.seconds(0.15);
        EXPECT_EQ(cloth.externalAcceleration, push) << "still pushing inside 0.2 s";
        world.seconds(0.1);
        EXPECT_EQ(cloth.externalAcceleration, glm::vec3(0.0f));
    }
}

}  // namespace
