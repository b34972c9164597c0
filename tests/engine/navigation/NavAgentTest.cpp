/*
 * Walks agents over a baked flat mesh and checks where they end up, how fast they move and what
 * happens to their path. A typical test bakes the pitch, places an agent, gives it a destination
 * and steps the world until the path ends or time runs out. Other tests disturb that run by
 * stopping, disabling, moving or freezing the agent, or change the mesh through obstacles, bad
 * input, a late bake or a scene reload. Positions are mostly compared within tolerances, since the
 * mesh only approximates its source surface.
 */
#include <gtest/gtest.h>

#include <glm/gtx/vector_angle.hpp>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavigationModule.h"
#include "support/TestWorld.h"

using engine::NavAgent;
using engine::NavBuildInput;
using engine::NavigationModule;

namespace {

// A pitch-sized plane in the level frame: x from -100 to 0, z from -60 to 10.
NavBuildInput pitch() { return NavBuildInput::rectangle({-100.0f, -60.0f}, {0.0f, 10.0f}); }

// Ignores height, so a vertical offset can't pass for a missed destination; the tests that care
// about y check it separately.
float flatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

class NavAgentTest : public ::testing::Test {
  protected:
    testing_support::TestWorld world;
    NavigationModule& nav = world.runtime.addModule<NavigationModule>();

    NavAgent& agentAt(const glm::vec3& p, const char* name = "runner") {
        engine::Entity& e = world.create(name);
        // Placed before the agent is added, because moving the transform of an enabled agent
        // counts as a warp.
        e.transform().setPosition(p);
        return e.add<NavAgent>();
    }
    // Runs frames until the agent arrives or `seconds` pass; returns the seconds it took.
    double runUntilArrived(NavAgent& a, double seconds) {
        const double start = world.runtime.time().time;
        // The limit is counted at 60 frames per second, so 10 seconds allow 600 frames. Running
        // out of time is not reported, so a caller that depends on arrival must check the path or
        // the position itself.
        for (int i = 0; i < static_cast<int>(seconds * 60) && a.hasPath(); ++i) world.frame();
        return world.runtime.time().time - start;
    }
};

TEST_F(NavAgentTest, ReachesItsDestinationAndStopsAtTheStoppingDistance) {
    ASSERT_TRUE(nav.bake(pitch()));
    for (float stopping : {0.0f, 1.8f}) {
        SCOPED_TRACE(stopping);
        NavAgent& a = agentAt({-50, 0, -25});
        a.setStoppingDistance(stopping);
        a.setSpeed(6.0f);
        const glm::vec3 goal(-30, 0, -25);
        ASSERT_TRUE(a.setDestination(goal));
        // Twenty units at 6 units per second take about 3.3 seconds, which leaves room for
        // speeding up and braking.
        EXPECT_LT(runUntilArrived(a, 10.0), 6.0);
        EXPECT_FALSE(a.hasPath());
        world.seconds(1.0);  // any drift after arrival would show here
        const glm::vec3 p = a.transform().position();
        EXPECT_NEAR(flatDistance(p, goal), stopping, 0.2f);
        EXPECT_NEAR(p.y, 0.0f, 0.05f) << "the entity stands on the source surface, not a voxel above it";
        EXPECT_LT(glm::length(a.velocity()), 0.05f);
        // Removes this runner before the next round creates another at the same spot.
        world.runtime.destroy(a.entity());
        world.frame();
    }
}

TEST_F(NavAgentTest, WithoutAutoBrakingItReachesTheStoppingDistanceAtFullSpeed) {
    ASSERT_TRUE(nav.bake(pitch()));
    NavAgent& a = agentAt({-50, 0, -25});
    a.setAutoBraking(false);
    a.setSpeed(6.0f);
    a.setStoppingDistance(1.0f);
    a.setDestination({-30, 0, -25});
    runUntilArrived(a, 10.0);
    EXPECT_NEAR(glm::length(a.velocity()), 6.0f, 0.3f);
    // The path ends as soon as the agent is within 1.0 of the goal; the extra 0.1 is what it
    // covers in one frame at 6 units per second.
    EXPECT_LT(flatDistance(a.transform().position(), {-30, 0, -25}), 1.1f);
}

TEST_F(NavAgentTest, RemainingDistanceShrinksWhileItHasAPath) {
    ASSERT_TRUE(nav.bake(pitch()));
    NavAgent& a = agentAt({-80, 0, -40});
    ASSERT_TRUE(a.setDestination({-60, 0, -40}));
    // The distance is known as soon as the destination is set, before a frame has run.
    EXPECT_NEAR(a.remainingDistance(), 20.0f, 0.3f);
    float last = a.remainingDistance();
    int frames = 0;
    while (a.hasPath() && frames++ < 600) {
        world.frame();
        // The distance may stay level but not grow; the small allowance is for rounding.
        EXPECT_LE(a.remainingDistance(), last + 1e-3f);
        last = a.remainingDistance();
    }
    // Guards against a path that ends at once, which would let the loop above pass without testing
    // anything.
    EXPECT_GT(frames, 60) << "the path held for the whole run";
    EXPECT_LT(a.remainingDistance(), 0.2f);
}

TEST_F(NavAgentTest, StoppedAgentHoldsItsPlaceAndKeepsItsPath) {
    ASSERT_TRUE(nav.bake(pitch()));
    NavAgent& a = agentAt({-50, 0, -25});
    a.setDestination({-20, 0, -25});
    world.seconds(1.0);
    a.setStopped(true);
    // Stopping clears the velocity within the call itself, with no frame in between.
    EXPECT_EQ(a.velocity(), glm::vec3(0.0f));
    const glm::vec3 held = a.transform().position();
    const float remaining = a.remainingDistance();
    world.seconds(1.0);
    EXPECT_LT(glm::distance(a.transform().position(), held), 1e-3f);
    EXPECT_TRUE(a.hasPath());
    EXPECT_NEAR(a.remainingDistance(), remaining, 1e-3f);

    a.setStopped(false);
    runUntilArrived(a, 20.0);
    EXPECT_LT(flatDistance(a.transform().position(), {-20, 0, -25}), 0.2f);
}

TEST_F(NavAgentTest, SpeedChangesApplyWhileRunning) {
    ASSERT_TRUE(nav.bake(pitch()));
    NavAgent& a = agentAt({-95, 0, -25});
    a.setSpeed(2.0f);
    // The goal is 90 units away and the run covers at most 4 + 9 = 13 of them, so braking near the
    // end can't disturb the speeds measured.
    a.setDestination({-5, 0, -25});
    world.seconds(2.0);
    EXPECT_NEAR(glm::length(a.velocity()), 2.0f, 0.05f);
    a.setSpeed(6.0f);
    world.seconds(1.5);
    EXPECT_NEAR(glm::length(a.velocity()), 6.0f, 0.05f);
}

TEST_F(NavAgentTest, DisabledAgentStaysPutCanBePlacedByHandAndResumes) {
    ASSERT_TRUE(nav.bake(pitch()));
    NavAgent& a = agentAt({-50, 0, -25});
    const glm::vec3 goal(-40, 0, -25);
    a.setDestination(goal);
    world.seconds(0.5);
    a.setEnabled(false);
    EXPECT_FALSE(a.setDestination({-90, 0, -25})) << "a switched-off agent takes no orders";
    const glm::vec3 left = a.transform().position();
    world.seconds(1.0);
    // Compared exactly, because a disabled agent must not write to its transform at all.
    EXPECT_EQ(a.transform().position(), left);

    const glm::vec3 placed(-60, 0, -10);
    a.transform().setPosition(placed);
    world.seconds(0.5);
    EXPECT_EQ(a.transform().position(), placed);

    a.setEnabled(true);
    world.frame();
    EXPECT_LT(flatDistance(a.transform().position(), placed), 0.2f) << "rejoins where it was put";
    // The path still leads to the first goal: the order refused while the agent was disabled did
    // not replace it.
    EXPECT_TRUE(a.hasPath());
    runUntilArrived(a, 20.0);
    EXPECT_LT(flatDistance(a.transform().position(), goal), 0.2f);
}

TEST_F(NavAgentTest, TransformMovedWhileEnabledIsAWarp) {
    ASSERT_TRUE(nav.bake(pitch()));
    NavAgent& a = agentAt({-50, 0, -25});
    a.setDestination({-50, 0, -5});
    world.seconds(0.5);
    a.transform().setPosition({-70, 0, -25});
    world.frame();
    // The agent accepts the new place instead of pulling the transform back, then makes its way to
    // the old destination from there.
    EXPECT_LT(flatDistance(a.transform().position(), {-70, 0, -25}), 0.2f);
    EXPECT_TRUE(a.hasPath());
    runUntilArrived(a, 20.0);
    EXPECT_LT(flatDistance(a.transform().position(), {-50, 0, -5}), 0.2f);
}

TEST_F(NavAgentTest, TurnsTowardItsMotionOnlyWhenAskedTo) {
    ASSERT_TRUE(nav.bake(pitch()));
    struct Case {
        float angularSpeed;
        bool updateRotation;
        bool turns;
    };
    const glm::quat start = engine::Transform::fromEuler({0, 90, 0});  // facing +x
    // The two cases that must not turn differ in their cause: one has no angular speed, the other
    // has rotation updates switched off.
    for (const Case& c : {Case{360, true, true}, Case{0, true, false}, Case{360, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.angularSpeed << " " << c.updateRotation);
        NavAgent& a = agentAt({-50, 0, -25});
        a.transform().setRotation(start);
        a.setAngularSpeed(c.angularSpeed);
        a.setUpdateRotation(c.updateRotation);
        a.setDestination({-50, 0, -5});  // +z
        world.frame();
        if (c.turns) {
            // 360 degrees per second cannot swing 90 degrees in one frame.
            EXPECT_GT(glm::angle(a.transform().forward(), glm::vec3(0, 0, 1)), glm::radians(80.0f));
        }
        world.seconds(1.0);
        if (c.turns)
            EXPECT_LT(glm::angle(a.transform().forward(), glm::vec3(0, 0, 1)), glm::radians(2.0f));
        else
            EXPECT_LT(glm::angle(a.transform().forward(), glm::vec3(1, 0, 0)), 1e-3f);
        world.runtime.destroy(a.entity());
        world.frame();
    }
}

TEST_F(NavAgentTest, TimeScaleZeroFreezesAgents) {
    ASSERT_TRUE(nav.bake(pitch()));
    NavAgent& a = agentAt({-50, 0, -25});
    a.setDestination({-30, 0, -25});
    world.seconds(0.5);
    world.runtime.time().timeScale = 0.0;
    const glm::vec3 frozen = a.transform().position();
    world.seconds(1.0);
    // Compared exactly: with time standing still, not even a small correction may move the agent.
    // Its path survives, so it walks on once the scale is back at 1.
    EXPECT_EQ(a.transform().position(), frozen);
    world.runtime.time().timeScale = 1.0;
    world.seconds(0.5);
    EXPECT_GT(flatDistance(a.transform().position(), frozen), 1.0f);
}

TEST_F(NavAgentTest, WalksAroundAnObstacleBox) {
    NavBuildInput input = pitch();
    // The second vector holds half extents: around x = -40 and z = -25 the box covers x from -42
    // to -38 and z from -31 to -19, the bounds tested in the loop below.
    input.addObstacle({-40, 1, -25}, {2, 1, 6});
    ASSERT_TRUE(nav.bake(input));
    NavAgent& a = agentAt({-50, 0, -25});
    ASSERT_TRUE(a.setDestination({-30, 0, -25}));
    world.frame();
    // The straight line would be 20 units long.
    EXPECT_GT(a.remainingDistance(), 21.0f) << "the path bends around the box";
    for (int i = 0; i < 900 && a.hasPath(); ++i) {
        world.frame();
        const glm::vec3 p = a.transform().position();
        ASSERT_FALSE(p.x > -42 && p.x < -38 && p.z > -31 && p.z < -19) << "inside the box at " << p.x << ", " << p.z;
    }
    EXPECT_LT(flatDistance(a.transform().position(), {-30, 0, -25}), 0.2f);

    // A value means that the line was blocked. At z = -25 it crosses the box; at z = -10 it passes
    // clear of the edge at -19.
    EXPECT_TRUE(nav.raycast({-50, 0, -25}, {-30, 0, -25}).has_value());
    EXPECT_FALSE(nav.raycast({-50, 0, -10}, {-30, 0, -10}).has_value());
}

TEST_F(NavAgentTest, UnreachableDestinationEndsAtTheNearestReachablePoint) {
    NavBuildInput input = pitch();
    // With a half extent of 40 the wall covers z from -65 to 15, past both edges of the pitch at
    // -60 and 10.
    input.addObstacle({-40, 1, -25}, {2, 1, 40});  // a wall across the whole pitch
    ASSERT_TRUE(nav.bake(input));
    NavAgent& a = agentAt({-50, 0, -25});
    // True here doesn't promise that the goal can be reached, only that the order was taken.
    ASSERT_TRUE(a.setDestination({-30, 0, -25}));
    runUntilArrived(a, 10.0);
    EXPECT_FALSE(a.hasPath());
    const glm::vec3 p = a.transform().position();
    // The wall's face is at x = -42, and the agent comes to rest about 0.6 short of it.
    EXPECT_NEAR(p.x, -42.6f, 0.4f);
    EXPECT_NEAR(p.z, -25.0f, 0.3f);
}

TEST_F(NavAgentTest, DestinationOffTheMeshSnapsToTheNearestPoint) {
    ASSERT_TRUE(nav.bake(pitch()));
    NavAgent& a = agentAt({-50, 0, -25});
    ASSERT_TRUE(a.setDestination({-50, 3, 40}));
    // destination() returns the snapped point, not the one asked for, so z comes back just inside
    // the pitch's edge at 10 instead of 40.
    EXPECT_NEAR(a.destination().x, -50.0f, 0.3f);
    EXPECT_NEAR(a.destination().y, 0.0f, 0.05f);
    EXPECT_GT(a.destination().z, 8.5f);
    EXPECT_LE(a.destination().z, 10.0f);
    runUntilArrived(a, 20.0);
    EXPECT_LT(flatDistance(a.transform().position(), a.destination()), 0.2f);

    // The default search of nearestPoint() doesn't reach a point 30 units outside, although
    // setDestination() accepted one that far away.
    EXPECT_FALSE(nav.nearestPoint({-50, 0, 40}).has_value()) << "beyond the search radius";
    const auto near = nav.nearestPoint({-50, 1, -25});
    ASSERT_TRUE(near.has_value());
    EXPECT_NEAR(near->y, 0.0f, 0.05f);
}

TEST_F(NavAgentTest, AgentCreatedBeforeTheBakeJoinsAfterIt) {
    NavAgent& a = agentAt({-50, 0, -25});
    // Without a mesh the order is accepted and kept, but no path exists yet, unlike a disabled
    // agent, which refuses it.
    EXPECT_TRUE(a.setDestination({-40, 0, -25}));
    EXPECT_FALSE(a.hasPath());
    world.seconds(0.5);
    EXPECT_EQ(a.transform().position(), glm::vec3(-50, 0, -25));

    ASSERT_TRUE(nav.bake(pitch()));
    // The bake itself puts the waiting agent on the mesh and starts its path; no frame is needed
    // first.
    EXPECT_TRUE(a.isOnMesh());
    EXPECT_TRUE(a.hasPath());
    runUntilArrived(a, 20.0);
    EXPECT_LT(flatDistance(a.transform().position(), {-40, 0, -25}), 0.2f);
}

TEST_F(NavAgentTest, DestinationWithinReachEndsThePathAtOnce) {
    ASSERT_TRUE(nav.bake(pitch()));
    NavAgent& a = agentAt({-50, 0, -25});
    a.setDestination({-30, 0, -25});
    world.seconds(0.5);
    // "Stop where you are": the way game code halts a runner.
    EXPECT_TRUE(a.setDestination(a.transform().position()));
    EXPECT_FALSE(a.hasPath());
    // The path ends within the call, but the agent is given time to lose its remaining speed
    // before the check.
    world.seconds(1.5);
    EXPECT_LT(glm::length(a.velocity()), 0.01f);
}

TEST_F(NavAgentTest, BadBuildInputFailsWithAReasonAndLeavesNoMesh) {
    // A good mesh comes first, to show that a failed bake discards it instead of keeping the old
    // one.
    ASSERT_TRUE(nav.bake(pitch()));
    NavBuildInput broken = pitch();
    broken.indices.back() = 99;
    EXPECT_FALSE(nav.bake(broken));
    EXPECT_TRUE(world.log.contains("Navigation mesh bake failed: a triangle index lies past the vertex list"));
    EXPECT_FALSE(nav.hasMesh());

    NavBuildInput upsideDown = pitch();
    // Swapping two corners of a triangle reverses its winding, so both triangles of the rectangle
    // now face down.
    std::swap(upsideDown.indices[1], upsideDown.indices[2]);
    std::swap(upsideDown.indices[4], upsideDown.indices[5]);
    EXPECT_FALSE(nav.bake(upsideDown));
    EXPECT_TRUE(world.log.contains(
        "Navigation mesh bake failed: nothing is walkable (check the triangle winding, the slope and the agent size)"));
}

TEST_F(NavAgentTest, SceneUnloadDropsTheMeshAndItsAgents) {
    world.runtime.addScene("pitch", [](engine::Runtime& rt) { rt.create("runner").add<NavAgent>(); });
    world.runtime.loadScene("pitch");
    world.frame();
    ASSERT_TRUE(nav.bake(pitch()));
    EXPECT_EQ(nav.agentCount(), 1u);
    // Loading the same scene again still replaces it: the baked mesh goes with the old scene, and
    // the new runner has none until another bake.
    world.runtime.loadScene("pitch");
    world.frame();
    EXPECT_FALSE(nav.hasMesh());
    EXPECT_EQ(nav.agentCount(), 1u) << "only the new scene's agent, waiting for a mesh";
    EXPECT_FALSE(world.runtime.findFirst<NavAgent>()->isOnMesh());
}

}  // namespace
