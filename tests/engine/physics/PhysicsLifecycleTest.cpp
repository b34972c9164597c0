/*
 * Checks that the physics module's counts of bodies, static colliders and touching pairs follow
 * what happens to the objects. The cases are a scene being replaced, a module added after its
 * objects, and a rigidbody switched off and on. A collider counts as static while no enabled
 * rigidbody uses it, so the tests read both counts together.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsTestWorld.h"

using engine::Entity;
using engine::PhysicsModule;
using engine::Rigidbody;
using engine::SphereCollider;

namespace {

TEST(PhysicsLifecycle, SceneUnloadTakesItsObjectsOutOfTheWorld) {
    testing_support::PhysicsTestWorld world;
    Entity& keeper = world.create("persistent");
    keeper.add<SphereCollider>();
    // Makes the keeper outlive the scene change, so a module that simply dropped everything would
    // fail too.
    world.runtime.markPersistent(keeper);
    world.runtime.addScene("pitch", [](engine::Runtime& rt) {
        rt.create("ground").add<engine::PlaneCollider>();
        Entity& ball = rt.create("ball");
        ball.transform().setPosition({0, 0.2f, 0});
        ball.add<SphereCollider>(0.11f);
        ball.add<Rigidbody>();
    });
    world.runtime.addScene("empty", [](engine::Runtime&) {});
    world.runtime.loadScene("pitch");
    world.frames(30);
    EXPECT_EQ(world.physics.bodyCount(), 1u);
    // The keeper's sphere and the ground's plane. The ball's sphere belongs to its body and is not
    // counted here.
    EXPECT_EQ(world.physics.staticCount(), 2u);
    EXPECT_EQ(world.physics.touchingPairCount(), 1u);

    world.runtime.loadScene("empty");
    world.frames(3);
    EXPECT_EQ(world.physics.bodyCount(), 0u);
    EXPECT_EQ(world.physics.staticCount(), 1u);
    EXPECT_EQ(world.physics.touchingPairCount(), 0u);
    // The query must agree with the counts and find the keeper alone.
    EXPECT_EQ(world.physics.overlapSphere({0, 0, 0}, 1.0f).size(), 1u);
}

TEST(PhysicsLifecycle, ModuleAddedLaterTakesInWhatIsAlreadyEnabled) {
    // The plain world, because PhysicsTestWorld would add the module before any object exists.
    testing_support::TestWorld world;
    Entity& ball = world.create("ball");
    ball.transform().setPosition({0, 5, 0});
    ball.add<SphereCollider>();
    auto& body = ball.add<Rigidbody>();
    Entity& off = world.create("off");
    off.add<SphereCollider>().setEnabled(false);
    auto& physics = world.runtime.addModule<PhysicsModule>(world.runtime);
    EXPECT_EQ(physics.bodyCount(), 1u);
    // Zero shows two things: the disabled sphere was left out, and the ball's sphere went to its
    // body.
    EXPECT_EQ(physics.staticCount(), 0u);
    EXPECT_EQ(body.collider(), ball.get<SphereCollider>());
    world.seconds(0.5);
    EXPECT_LT(ball.transform().position().y, 5.0f);
}

TEST(PhysicsLifecycle, RigidbodyRemovedLeavesAStaticCollider) {
    testing_support::PhysicsTestWorld world;
    Rigidbody& ball = world.ball({0, 5, 0});
    world.steps(5);
    ball.setEnabled(false);
    EXPECT_EQ(world.physics.bodyCount(), 0u);
    EXPECT_EQ(world.physics.staticCount(), 1u);
    EXPECT_EQ(ball.entity().get<SphereCollider>()->attachedRigidbody(), nullptr);
    const float y = ball.transform().position().y;
    world.steps(5);
    // Exact equality holds because nothing may move the entity while its body is off.
    EXPECT_EQ(ball.transform().position().y, y);
    ball.setEnabled(true);  // keeps the velocity it had
    // Five steps of gravity had given about -0.98 m/s. No step runs after the body is enabled, so
    // this speed can't be newly gained.
    EXPECT_LT(ball.velocity().y, -0.5f);
}

}  // namespace
