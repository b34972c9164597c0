#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>

#include "game/cameras/SightLine.h"

using velmora::bodyBlocksSight;

namespace {

// The body's own test, walked along the whole line with no shortcut: what the quick rejection
// must never contradict.
bool walkedAlongTheLine(const glm::vec3& feet, const glm::vec3& eye, const glm::vec3& target) {
    const glm::vec3 low = feet + glm::vec3(0.0f, 0.3f, 0.0f), shoulders = feet + glm::vec3(0.0f, 1.45f, 0.0f);
    const glm::vec3 head = feet + glm::vec3(0.0f, 1.68f, 0.0f);
    for (int i = 1; i < 200; ++i) {
        const glm::vec3 p = glm::mix(eye, target, static_cast<float>(i) / 200.0f);
        const glm::vec3 ab = shoulders - low;
        const float t = std::clamp(glm::dot(p - low, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        if (glm::distance(p, low + ab * t) < 0.2f || glm::distance(p, head) < 0.12f) return true;
    }
    return false;
}

TEST(SightLine, QuickRejectionAgreesWithTheWalkEverywhere) {
    // A camera behind and above a kicker on the pitch, looking at the ball at the kicker's feet;
    // bodies on a fine grid around the line, near it, on its edge and far from it.
    const glm::vec3 eye{-30.0f, 4.0f, -25.3f}, target{-22.0f, 0.11f, -25.3f};
    int blocked = 0, clear = 0;
    for (float x = -32.0f; x <= -20.0f; x += 0.25f) {
        for (float z = -27.5f; z <= -23.0f; z += 0.05f) {
            const glm::vec3 feet{x, 0.0f, z};
            const bool expected = walkedAlongTheLine(feet, eye, target);
            ASSERT_EQ(bodyBlocksSight(feet, eye, target), expected) << "feet at " << x << ", " << z;
            (expected ? blocked : clear)++;
        }
    }
    // The grid did reach both sides of the answer.
    EXPECT_GT(blocked, 50);
    EXPECT_GT(clear, 50);
}

}  // namespace
