/*
 * Builds a frustum from a perspective and an orthographic matrix and asks whether spheres may be
 * inside. The cases sit close to the planes, on both sides of them.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Frustum.h"

namespace {

// A camera at the origin looking down +z (the view's left-handed convention), 90° wide, seeing
// from 1 to 100 units; and the sun's kind of box: orthographic, 10 units each way.
TEST(FrustumTest, SpheresWhollyOutsideAreSkippedAndAnyTouchingIsKept) {
    const glm::mat4 perspective = glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 1.0f, 100.0f);
    const glm::mat4 box = glm::orthoLH_NO(-10.0f, 10.0f, -10.0f, 10.0f, 0.0f, 50.0f);
    const struct {
        const char* what;
        // Refers to one of the two matrices above, which therefore have to outlive the table.
        const glm::mat4& matrix;
        glm::vec3 centre;
        float radius;
        bool kept;
    } cases[] = {
        {"ahead", perspective, {0, 0, 10}, 0.5f, true},
        {"behind the eye", perspective, {0, 0, -5}, 1.0f, false},
        {"behind but reaching past the near plane", perspective, {0, 0, -5}, 6.5f, true},
        {"beyond the far plane", perspective, {0, 0, 110}, 5.0f, false},
        {"off to the left", perspective, {-20, 0, 10}, 2.0f, false},
        {"straddling the left edge", perspective, {-11, 0, 10}, 2.0f, true},
        {"above", perspective, {0, 30, 10}, 2.0f, false},
        {"in the box", box, {5, -5, 20}, 0.1f, true},
        {"beside the box", box, {12, 0, 20}, 1.0f, false},
        {"overlapping the box's side", box, {10.5f, 0, 20}, 1.0f, true},
        {"past the box's far end", box, {0, 0, 60}, 5.0f, false},
    };
    // At 90° the left plane is x = -z. At z = 10, x = -11 lies 1/√2, about 0.7, outside it, so
    // radius 2 still touches; x = -20 lies about 7.1 outside and is skipped.
    for (const auto& c : cases) EXPECT_EQ(engine::Frustum(c.matrix).mayContain(c.centre, c.radius), c.kept) << c.what;
}

}  // namespace
