/*
 * Loads the scene through the build list, runs one frame, then casts a ray from the middle of the
 * main camera's view to the plane y = 0. The point it hits must lie inside the ground mesh's
 * extent, and the mesh's normals must point up.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "scenes/BuildList.h"
#include "support/TestWorld.h"

namespace {

// A camera that misses the ground shows an empty screen: check it looks down onto the grass.
TEST(MainMenuScene, MainCameraLooksAtTheUpFacingGround) {
    testing_support::TestWorld world;
    velmora::registerBuildList(world.runtime);
    ASSERT_TRUE(world.runtime.loadScene("MainMenu"));
    world.frame();

    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Ray ray = camera->screenPointToRay({270, 480}, {540, 960});
    ASSERT_LT(ray.direction.y, 0.0f);
    // Solves origin.y + t * direction.y = 0 for t, so an origin at y = 10 with direction.y = -0.5
    // gives t = 20. The assertion above keeps the divisor from being zero.
    const glm::vec3 hit = ray.at(-ray.origin.y / ray.direction.y);

    engine::Entity* ground = world.runtime.findEntity("Ground");
    ASSERT_NE(ground, nullptr);
    auto* renderer = ground->get<engine::MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->mesh);
    // The bounds start inside out so that the first vertex replaces both; a mesh without vertices
    // leaves them so and fails the check below.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& p : renderer->mesh->positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    EXPECT_TRUE(hit.x > lo.x && hit.x < hi.x && hit.z > lo.z && hit.z < hi.z)
        << "centre of view hits (" << hit.x << ", " << hit.z << ")";
    for (const glm::vec3& n : renderer->mesh->normals) EXPECT_GT(n.y, 0.99f);
}

}  // namespace
