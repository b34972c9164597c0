#include "game/cameras/SightLine.h"

#include <algorithm>

namespace velmora {

namespace {

// Distance from point p to the segment ab.
float segmentDistance(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::distance(p, a + ab * t);
}

}  // namespace

bool bodyBlocksSight(const glm::vec3& feet, const glm::vec3& eye, const glm::vec3& target) {
    constexpr float kBodyRadius = 0.2f, kHeadRadius = 0.12f;
    const glm::vec3 low = feet + glm::vec3(0.0f, 0.3f, 0.0f);
    const glm::vec3 shoulders = feet + glm::vec3(0.0f, 1.45f, 0.0f);
    const glm::vec3 head = feet + glm::vec3(0.0f, 1.68f, 0.0f);
    // Every point of the body lies within half its height of its middle: a sight line passing
    // farther than that and a body's radius from the middle cannot come near enough at any sample.
    // Most players stand nowhere near the line, and this spares them the walk along it.
    constexpr float kRoundingMargin = 0.05f;
    const glm::vec3 middle = (low + head) * 0.5f;
    if (segmentDistance(middle, eye, target) > (head.y - low.y) * 0.5f + kBodyRadius + kRoundingMargin) return false;
    // Sampled along the sight line, which is plenty at these sizes.
    constexpr int kSteps = 200;
    for (int i = 1; i < kSteps; ++i) {
        const glm::vec3 p = glm::mix(eye, target, static_cast<float>(i) / kSteps);
        if (segmentDistance(p, low, shoulders) < kBodyRadius || glm::distance(p, head) < kHeadRadius) return true;
    }
    return false;
}

}  // namespace velmora
