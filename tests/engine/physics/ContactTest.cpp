/*
 * Checks which contact and trigger callbacks the physics module sends when colliders meet, part,
 * or are switched off or destroyed in the middle of a contact. A Recorder on an entity turns the
 * callbacks it gets into strings in one shared list. The tests build a scene, advance the world by
 * fixed steps and compare that list with the expected strings. A test that looks at a second phase
 * clears the list first, so that old events don't count again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTestWorld.h"

using engine::Collider;
using engine::Collision;
using engine::Component;
using engine::Entity;
using engine::Handle;
using engine::Rigidbody;
using testing::UnorderedElementsAre;
using testing_support::PhysicsTestWorld;

namespace {

// Global because components push into it while the tests read it. It outlives each test, hence the
// clearing in SetUp.
std::vector<std::string> g_events;

// Writes "<own tag> <event> <other tag>" for every callback it gets.
struct Recorder : Component {
    // A copy, so that the test can read the contact after the step that reported it. Exits leave
    // it as it was.
    Collision last;
    void onCollisionEnter(const Collision& c) override {
        g_events.push_back(entity().tag() + " enter " + c.tag());
        last = c;
    }
    void onCollisionExit(const Collision& c) override { g_events.push_back(entity().tag() + " exit " + c.tag()); }
    void onTriggerEnter(Collider& other) override { g_events.push_back(entity().tag() + " tenter " + other.tag()); }
    void onTriggerExit(Collider& other) override { g_events.push_back(entity().tag() + " texit " + other.tag()); }
};

using Events = std::vector<std::string>;

class Contacts : public ::testing::Test {
  protected:
    void SetUp() override { g_events.clear(); }
    PhysicsTestWorld world;
};

TEST_F(Contacts, CollisionEntersOnceAndExitsOnBothObjects) {
    Entity& ground = world.ground();
    auto& groundRec = ground.add<Recorder>();
    // The ball has radius 0.11 and so falls 0.89 m. That takes about 0.43 s, or 22 of the 50
    // steps, and ends at roughly 4.2 m/s.
    Rigidbody& ball = world.ball({0, 1, 0});
    auto& ballRec = ball.entity().add<Recorder>();
    world.steps(50);  // falls, lands, rests
    // Which side is called first doesn't matter here, but a repeated enter while resting would add
    // a string and fail.
    ASSERT_THAT(g_events, UnorderedElementsAre("ball enter ground", "ground enter ball"));

    // The normal points towards the object that gets the callback: up for the ball, down for the
    // ground.
    EXPECT_NEAR(ballRec.last.normal().y, 1.0f, 1e-3f);
    EXPECT_NEAR(groundRec.last.normal().y, -1.0f, 1e-3f);
    EXPECT_LT(ballRec.last.relativeVelocity.y, -3.0f);  // the speed of impact, not of rest
    EXPECT_NEAR(groundRec.last.relativeVelocity.y, -ballRec.last.relativeVelocity.y, 1e-5f);
    // The rigidbody is that of the other side. The ground has none, so the ball sees null.
    EXPECT_EQ(ballRec.last.rigidbody, nullptr);
    EXPECT_EQ(groundRec.last.rigidbody, &ball);
    EXPECT_NEAR(ballRec.last.point().y, 0.0f, 0.02f);

    g_events.clear();
    // Five steps at this speed lift the ball about 0.44 m, well clear of the plane.
    ball.setVelocity({0, 5, 0});
    world.steps(5);
    EXPECT_THAT(g_events, UnorderedElementsAre("ball exit ground", "ground exit ball"));
}

TEST_F(Contacts, TriggerReportsEnterAndExitWithoutStoppingTheBall) {
    // The box spans x -1 to 1. At 0.2 m a step the ball is at x 0 after 15 steps and at x 6 after
    // 45.
    world.box({0, 0, 0}, {2, 2, 2}, "goal").get<Collider>()->setTrigger(true);
    Rigidbody& ball = world.ball({-3, 0, 0});
    ball.entity().add<Recorder>();
    world.runtime.findEntityWithTag("goal")->add<Recorder>();
    ball.setUseGravity(false);
    ball.setVelocity({10, 0, 0});
    world.steps(15);  // inside
    EXPECT_THAT(g_events, UnorderedElementsAre("ball tenter goal", "goal tenter ball"));
    g_events.clear();
    world.steps(30);  // out again
    EXPECT_THAT(g_events, UnorderedElementsAre("ball texit goal", "goal texit ball"));
    // An unchanged speed shows that the trigger reported the overlap without pushing back.
    EXPECT_NEAR(ball.velocity().x, 10.0f, 1e-4f);
}

TEST_F(Contacts, KinematicBodyMovedIntoTriggerEntersIt) {
    world.box({0, 1, 0}, {2, 2, 2}, "zone").get<Collider>()->setTrigger(true);
    Entity& player = world.box({-5, 1, 0}, {0.5f, 2, 0.5f}, "Player");
    player.add<Rigidbody>().setKinematic(true);
    player.add<Recorder>();
    for (int i = 0; i < 10; ++i) {
        // The move comes before the step, which then finds the new overlap. The player's leading
        // face enters the zone on the eighth move, at x -1, and the last two moves must not report
        // a second enter.
        player.transform().translate({0.5f, 0, 0});
        world.steps(1);
    }
    EXPECT_EQ(g_events, (Events{"Player tenter zone"}));
}

TEST_F(Contacts, SwitchedOffColliderGetsNoContacts) {
    // Deactivating the entity and disabling its collider must have the same effect.
    for (const bool deactivateEntity : {false, true}) {
        SCOPED_TRACE(deactivateEntity);
        g_events.clear();
        // A new world for each pass, so that nothing from the first pass can catch the ball or the
        // ray in the second.
        PhysicsTestWorld w;
        Entity& ground = w.ground();
        ground.add<Recorder>();
        if (deactivateEntity)
            ground.setActive(false);
        else
            ground.get<Collider>()->setEnabled(false);
        Rigidbody& ball = w.ball({0, 1, 0});
        ball.entity().add<Recorder>();
        w.steps(50);
        EXPECT_TRUE(g_events.empty());
        EXPECT_LT(ball.transform().position().y, -1.0f);                       // fell through
        // The ray runs down the line the ball fell along. An inactive ground that still answered
        // queries would be a second hit.
        EXPECT_TRUE(w.physics.raycastAll({0, 5, 0}, {0, -1, 0}).size() == 1);  // only the ball
    }
}

TEST_F(Contacts, ColliderSwitchedOffAndOnWhileTouchingStartsAFreshContact) {
    world.ground();
    // The height equals the radius, so the ball starts out just touching the plane.
    Rigidbody& ball = world.ball({0, 0.11f, 0});
    ball.entity().add<Recorder>();
    world.steps(5);
    ASSERT_EQ(g_events, (Events{"ball enter ground"}));
    g_events.clear();
    Collider& groundCollider = *world.runtime.findEntityWithTag("ground")->get<Collider>();
    groundCollider.setEnabled(false);  // the pair ends without an exit
    // This step runs with the collider off, so the contact is really gone before it comes back.
    world.steps(1);
    groundCollider.setEnabled(true);
    world.steps(5);
    EXPECT_EQ(g_events, (Events{"ball enter ground"}));
}

TEST_F(Contacts, HandlerThatDestroysTheOtherObjectIsSafe) {
    struct Destroyer : Component {
        void onCollisionEnter(const Collision& c) override { runtime().destroy(c.entity()); }
    };
    // The ball is created first, so its side of the contact is called first.
    Rigidbody& ball = world.ball({0, 0.5f, 0});
    // Added before the Recorder. The empty event list below therefore also shows that the ball's
    // own later component is not called once the ground is being destroyed.
    ball.entity().add<Destroyer>();
    ball.entity().add<Recorder>();
    world.ground().add<Recorder>();
    world.seconds(1.0);
    // Nothing more is called for a pair once one side is being destroyed, exits included.
    EXPECT_EQ(g_events, (Events{}));
    EXPECT_EQ(world.runtime.findEntityWithTag("ground"), nullptr);
    // With the ground gone in mid-contact, the ball must go on falling instead of resting on a
    // stale pair.
    EXPECT_LT(ball.transform().position().y, -1.0f);
    EXPECT_EQ(world.physics.staticCount(), 0u);
}

TEST_F(Contacts, HandlerThatDeactivatesTheOtherSideStopsItsCallbacks) {
    struct Switcher : Component {
        // A handle rather than a pointer; get() is tested before use, as the entity may be gone.
        Handle<Entity> other;
        void onCollisionEnter(const Collision&) override {
            g_events.push_back(entity().tag() + " switches");
            if (Entity* o = other.get()) o->setActive(false);
        }
    };
    Entity& ground = world.ground();
    Rigidbody& ball = world.ball({0, 0.5f, 0});
    ball.entity().add<Switcher>().other = &ground;
    ground.add<Switcher>().other = &ball.entity();
    world.steps(50);
    // Both sides carry a Switcher, so a second event would mean that a deactivated object was
    // still called. The test leaves open which side goes first.
    ASSERT_EQ(g_events.size(), 1u);  // whoever went first switched the other off
}

}  // namespace
