/*
 * Tests a touch point against the kicker by distance and facing, with a small inner circle where
 * facing is ignored.
 */
#include "game/ball/KickerRange.h"

#include "game/ball/KickRules.h"

namespace velmora::KickerRange {

bool angleTest(const glm::vec3& point, const Facing& facing) {
    if (!facing.known) return true;
    const glm::vec3 u = KickRules::safeNormalize(point - facing.position);
    return KickRules::angleDegrees(u, facing.forward) < 60.0f;
}

bool inRange(const glm::vec3& point, const glm::vec3& kickerPivot, const Facing& facing) {
    const float a = glm::distance(kickerPivot, point);
    if (a < 3.5f && angleTest(point, facing)) return true;
    // A point 2 units directly behind fails, while one at 0.8 passes.
    return a < 1.0f;
}

}  // namespace velmora::KickerRange
