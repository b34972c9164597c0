/*
 * Measures a drawn line by its ends and middle point, giving its bend, whether it qualifies as a
 * swipe, and a capped length.
 */
#include "game/ball/SwipeRules.h"

#include <algorithm>

#include "game/ball/KickRules.h"

namespace velmora::SwipeRules {

float curveValue(const glm::vec3& q, const glm::vec3& f, const glm::vec3& l) {
    const glm::vec3 dir = KickRules::safeNormalize(l - f);
    const glm::vec3 m = KickRules::safeNormalize(q - f);
    const float t = glm::dot(q - f, dir);
    // This is the distance from q to its projection on the chord. A bend of 0.5 gives size 0.9,
    // and one of 1.5 is capped at 2.
    const float d = glm::length(f + t * dir - q);
    if (d <= 0.35f) return 0.0f;
    const float size = std::min(1.8f * d, 2.0f);
    return dir.z * m.x - dir.x * m.z > 0.0f ? size : -size;
}

bool isSwipe(const std::vector<glm::vec3>& points, float threshold) {
    if (points.size() < 5) return false;
    return glm::distance(points.front(), points.back()) > threshold;
}

float reportedLength(const std::vector<glm::vec3>& points) {
    if (points.empty()) return 0.0f;
    return std::min(glm::distance(points.front(), points.back()), 3.0f);
}

}  // namespace velmora::SwipeRules
