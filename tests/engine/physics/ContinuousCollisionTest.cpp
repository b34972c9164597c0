#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTestWorld.h"

using engine::CapsuleCollider;
using engine::Entity;
using engine::Rigidbody;
using testing_support::PhysicsTestWorld;

namespace {

struct HitCounter : engine::Component {
    int hits = 0;
    void onCollisionEnter(const engine::Collision& c) override { hits += c.compareTag("ball"); }
};

// A 60 m/s ball covers 1.2 m a step, far more than the thin obstacles it must not pass through.
// The start is chosen so that no discrete step ever overlaps the obstacle.
TEST(ContinuousCollision, FastBallDoesNotTunnelThroughThinColliders) {
    struct Case {
        const char* name;
        bool kinematicPlayer;  // a player capsule on a kinematic body, or a static goal post
        float radius;
        bool continuous;
        bool stops;
    };
    for (const Case c : {Case{"player capsule", true, 0.05f, true, true}, Case{"goal post", false, 0.06f, true, true},
                         Case{"post without sweep", false, 0.06f, false, false}}) {
        SCOPED_TRACE(c.name);
        PhysicsTestWorld world;
        Entity& obstacle = world.create("obstacle");
        obstacle.setTag("pole");
        obstacle.transform().setPosition({0, 1, 0});
        obstacle.add<CapsuleCollider>(c.radius, 2.4f);
        if (c.kinematicPlayer) obstacle.add<Rigidbody>().setKinematic(true);
        auto& counter = obstacle.add<HitCounter>();

        Rigidbody& ball = world.ball({-5.1f, 1, 0});
        ball.setUseGravity(false);
        ball.setContinuousCollision(c.continuous);
        ball.setVelocity({60, 0, 0});
        world.steps(10);
        EXPECT_EQ(ball.transform().position().x < 0.0f, c.stops) << ball.transform().position().x;
        EXPECT_EQ(counter.hits, c.stops ? 1 : 0);
    }
}

}  // namespace
