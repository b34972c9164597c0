/*
 * Checks raycasts, sphere overlaps and the camera's conversions between screen and world. The
 * query fixture puts a trigger and two boxes in a row on the ground, each on its own layer, so
 * that mask, trigger flag and range each change the answer. The camera tests go from a world point
 * to a pixel and back, and one of them sends the resulting ray through the physics world.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTestWorld.h"
#include "engine/render/Camera.h"

using engine::Collider;
using engine::Entity;
using engine::layerBit;
using engine::LayerMask;
using testing_support::PhysicsTestWorld;

namespace {

// Along +z from the origin: a trigger at z 2 (layer 5), box "a" at z 5 (layer 3), box "b" at
// z 10 (layer 4), all standing on the ground plane (layer 0).
class Queries : public ::testing::Test {
  protected:
    void SetUp() override {
        world.ground();
        world.box({0, 0.5f, 2}, {1, 1, 1}, "zone", 5).get<Collider>()->setTrigger(true);
        world.box({0, 0.5f, 5}, {1, 1, 1}, "a", 3);
        world.box({0, 0.5f, 10}, {1, 1, 1}, "b", 4);
        world.steps(1);
    }
    PhysicsTestWorld world;
};

TEST_F(Queries, RaycastFindsTheNearestAcceptedCollider) {
    struct Case {
        float maxDistance;
        LayerMask mask;
        bool triggers;
        const char* tag;  // nullptr: no hit
        float distance;
    };
    // Every layer but that of box "a".
    const LayerMask notA = ~layerBit(3);
    // The boxes are 1 m deep, so the ray meets a front face half a metre before the centre: 2 -
    // 0.5 = 1.5 for the zone. In the fourth case the ray runs level above the ground and never
    // meets it. In the last one "a" is 4.5 m away, beyond the limit of 3.
    for (const Case c : {Case{engine::PhysicsModule::kUnlimited, engine::kAllLayers, true, "zone", 1.5f},
                         Case{engine::PhysicsModule::kUnlimited, engine::kAllLayers, false, "a", 4.5f},
                         Case{engine::PhysicsModule::kUnlimited, notA, false, "b", 9.5f},
                         Case{engine::PhysicsModule::kUnlimited, layerBit(0), true, nullptr, 0.0f},
                         Case{3.0f, engine::kAllLayers, false, nullptr, 0.0f}}) {
        SCOPED_TRACE(c.tag ? c.tag : "none");
        // The direction has length 2 on purpose: distances must come out in metres, not in
        // multiples of the vector.
        const auto hit = world.physics.raycast({0, 0.5f, 0}, {0, 0, 2}, c.maxDistance, c.mask, c.triggers);
        ASSERT_EQ(hit.has_value(), c.tag != nullptr);
        if (!hit) continue;
        EXPECT_EQ(hit->collider->tag(), c.tag);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        // The ray starts at z 0 and runs along z, so the hit's z equals its distance.
        EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    }
}

TEST_F(Queries, RaycastAllListsHitsNearestFirst) {
    // Seen from the far end the order is reversed. The near faces lie at 9.5, 14.5 and 17.5 m, and
    // the trigger is included by default.
    const auto hits = world.physics.raycastAll({0, 0.5f, 20}, {0, 0, -1});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->tag(), "b");
    EXPECT_EQ(hits[1].collider->tag(), "a");
    EXPECT_EQ(hits[2].collider->tag(), "zone");
    // A ray without direction gives no hits rather than undefined ones.
    EXPECT_TRUE(world.physics.raycastAll({0, 0.5f, 0}, {0, 0, 0}).empty());
}

TEST_F(Queries, RaycastDownHitsTheGround) {
    // Three metres to the side, clear of the boxes, which reach 0.5 m from the axis.
    const auto hit = world.physics.raycast({3, 4, 3}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->tag(), "ground");
    EXPECT_NEAR(hit->point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);
}

TEST_F(Queries, OverlapSphereFiltersByLayerAndTriggers) {
    struct Case {
        glm::vec3 center;
        float radius;
        LayerMask mask;
        bool triggers;
        std::vector<std::string> tags;
    };
    // The top of "a" is 1 m below the first centre, so radius 1.2 reaches it and 0.9 does not. At
    // z 3.5 the zone and "a" are both 1 m away and the ground is 0.5 m below, so there the mask
    // and the trigger flag decide.
    for (const Case& c :
         {Case{{0, 2, 5}, 1.2f, engine::kAllLayers, true, {"a"}},  // above "a", clear of the ground
          Case{{0, 2, 5}, 0.9f, engine::kAllLayers, true, {}}, Case{{0, 2, 5}, 1.2f, ~layerBit(3), true, {}},
          Case{{0, 0.5f, 3.5f}, 1.2f, layerBit(3) | layerBit(5), true, {"zone", "a"}},
          Case{{0, 0.5f, 3.5f}, 1.2f, engine::kAllLayers, false, {"ground", "a"}}}) {
        SCOPED_TRACE(c.radius);
        std::vector<std::string> tags;
        for (Collider* col : world.physics.overlapSphere(c.center, c.radius, c.mask, c.triggers))
            tags.push_back(col->tag());
        // Sorted on both sides, so the test doesn't depend on the order of the overlaps.
        std::sort(tags.begin(), tags.end());
        std::vector<std::string> expected = c.tags;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(tags, expected);
    }
}

TEST_F(Queries, CameraRayThroughAScreenPointHitsTheColliderSeenThere) {
    Entity& eye = world.create("camera");
    eye.transform().setPosition({4, 6, -6});
    eye.transform().lookAt({0, 0.5f, 5});
    auto& camera = eye.add<engine::Camera>();
    const glm::ivec2 screen(1080, 1920);
    for (const char* tag : {"a", "b"}) {
        SCOPED_TRACE(tag);
        const glm::vec3 target = world.runtime.findEntityWithTag(tag)->transform().position();
        const glm::vec3 pixel = camera.worldToScreenPoint(target, screen);
        // The ray is aimed at the box's centre and stops at the surface in front of it. From this
        // camera the line to "b" passes beside "a". Triggers are off, so the zone can't be the
        // answer.
        const auto hit = world.physics.raycast(camera.screenPointToRay(glm::vec2(pixel), screen), 1000.0f,
                                               engine::kAllLayers, false);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->tag(), tag);
    }
}

TEST(CameraPoints, ScreenAndWorldPointsRoundTrip) {
    testing_support::TestWorld world;
    Entity& eye = world.create("camera");
    eye.transform().setPosition({-20, 8, -30});
    eye.transform().setEulerAngles({25, 40, 0});
    auto& camera = eye.add<engine::Camera>();
    const glm::ivec2 screen(1280, 720);
    for (const glm::vec3 world_ : {glm::vec3(-15, 0, -20), glm::vec3(-10, 3, -5), glm::vec3(0, 0, 0)}) {
        const glm::vec3 pixel = camera.worldToScreenPoint(world_, screen);
        // The z of a screen point is its depth, which the way back needs. This makes sure the
        // point lies in front of the camera.
        ASSERT_GT(pixel.z, camera.nearClip);
        const glm::vec3 back = camera.screenToWorldPoint(pixel, screen);
        // The tolerance grows with depth, because a tiny error in the pixel moves a far point
        // further: 0.02 m at depth 20.
        EXPECT_NEAR(glm::distance(back, world_), 0.0f, 1e-3f * pixel.z);
    }
    // The other way round: a corner, the centre and a point near the opposite corner, at different
    // depths.
    for (const glm::vec3 pixel : {glm::vec3(0, 0, 5), glm::vec3(640, 360, 12), glm::vec3(1200, 700, 40)}) {
        const glm::vec3 again = camera.worldToScreenPoint(camera.screenToWorldPoint(pixel, screen), screen);
        EXPECT_NEAR(again.x, pixel.x, 0.05f);
        EXPECT_NEAR(again.y, pixel.y, 0.05f);
        EXPECT_NEAR(again.z, pixel.z, 1e-3f);
    }
    // The centre of the screen looks straight along the camera's forward.
    const engine::Ray ray = camera.screenPointToRay({640, 360}, screen);
    // For two unit vectors a dot product of 1 means the same direction.
    EXPECT_NEAR(glm::dot(ray.direction, eye.transform().forward()), 1.0f, 1e-5f);
}

}  // namespace
