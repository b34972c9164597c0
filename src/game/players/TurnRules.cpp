/*
 * Swings a direction toward another by a limited angle about the axis perpendicular to both, and
 * applies that to a transform's forward direction.
 */
#include "game/players/TurnRules.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace velmora::TurnRules {

glm::vec3 rotateTowards(const glm::vec3& current, const glm::vec3& target, float maxRadians) {
    const float length = glm::length(current);
    const float targetLength = glm::length(target);
    if (length <= 1e-5f || targetLength <= 1e-5f) return current;
    const glm::vec3 from = current / length;
    const glm::vec3 to = target / targetLength;
    // Rounding can take the dot product of two unit vectors just past 1, where acos gives NaN.
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    // A target within reach is met exactly, so the swing never overshoots. Equal directions leave
    // here too, which is why a vanishing cross product below means opposite ones.
    if (angle <= maxRadians) return to * length;
    glm::vec3 axis = glm::cross(from, to);
    if (glm::length(axis) <= 1e-6f) {
        // Exactly opposite: any perpendicular axis will do; prefer turning about the vertical.
        axis = glm::cross(from, glm::vec3(0.0f, 1.0f, 0.0f));
        // When `from` is itself vertical, the first fallback vanishes as well, and the x axis
        // gives a usable one.
        if (glm::length(axis) <= 1e-6f) axis = glm::cross(from, glm::vec3(1.0f, 0.0f, 0.0f));
    }
    return glm::angleAxis(maxRadians, glm::normalize(axis)) * from * length;
}

void faceTowards(engine::Transform& transform, const glm::vec3& point, float maxRadians) {
    const glm::vec3 forward = rotateTowards(transform.forward(), point - transform.position(), maxRadians);
    transform.setRotation(engine::Transform::lookRotation(forward));
}

}  // namespace velmora::TurnRules
