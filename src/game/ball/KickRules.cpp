/*
 * Pure functions that turn a swipe's length, curve and target into drag, lift, launch impulse and
 * the sideways force of a flight step. They keep no state, so a result depends on the arguments
 * alone.
 */
#include "game/ball/KickRules.h"

#include <algorithm>
#include <cmath>

namespace velmora::KickRules {

glm::vec3 safeNormalize(const glm::vec3& v) {
    const float len = glm::length(v);
    return len > 0.00001f ? v / len : glm::vec3(0.0f);
}

float angleDegrees(const glm::vec3& u, const glm::vec3& forward) {
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN.
    const float dot = std::clamp(glm::dot(u, forward), -1.0f, 1.0f);
    return std::acos(dot) * 57.29578f;
}

bool inKickRange(const glm::vec3& target, const glm::vec3& pivotPosition, const glm::vec3& pivotForward, float cutOff) {
    return angleDegrees(safeNormalize(target - pivotPosition), pivotForward) < cutOff;
}

Shot shotFor(float swipeLength, const std::string& tag) {
    Shot s;
    s.length = swipeLength;
    s.drag = swipeLength < 2.0f ? 1.5f : 0.6f;
    // A tag's drag replaces the one chosen by length. A swipe of 2 on "boundry" gives length 3 and
    // drag 0.35.
    if (tag == "goal") {
        s.drag = 0.35f;
        s.length = swipeLength * 1.15f;
    } else if (tag == "boundry") {
        s.curveCancelled = true;
        s.raiseTarget = true;
        s.drag = 0.35f;
        s.length = swipeLength * 1.5f;
    }
    return s;
}

Lift liftFor(float length, float aimHeight, float curve) {
    // Both limits are strict: length 3 with aim height 0.2 lifts 8.25, while length 2.7 at that
    // height gets 1.2.
    if (length > 2.7f && aimHeight <= 0.35f) return {2.75f * length, curve != 0.0f};
    if (aimHeight > 0.35f) return {aimHeight, false};
    return {1.2f, false};
}

glm::vec3 impulse(const glm::vec3& ballPosition, const glm::vec3& aimPoint, float length, float force, float lift) {
    const glm::vec3 d = safeNormalize(aimPoint - ballPosition);
    return 0.6f * length * force * d + glm::vec3(0.0f, lift, 0.0f);
}

CurveStep curveStep(float curve, const glm::vec3& kickPosition, const glm::vec3& target, const glm::vec3& ballPosition,
                    const glm::vec3& velocity, const glm::vec3& gravity) {
    CurveStep step;
    const float reach = glm::distance(kickPosition, target);
    if (glm::distance(kickPosition, ballPosition) > reach) {
        step.finished = true;
        return step;
    }
    const glm::vec3 horizontal(velocity.x, 0.0f, velocity.z);
    const float speed = glm::length(horizontal);
    const glm::vec3 h = speed > 0.00001f ? horizontal / speed : glm::vec3(0.0f);
    const glm::vec3 g = safeNormalize(gravity);
    // The force is level and square to the motion when gravity points straight down. Moving along
    // +z at speed 10 with curve 1 gives (-4, 0, 0).
    step.force = -curve * speed * glm::cross(0.4f * h, g);
    return step;
}

}  // namespace velmora::KickRules
