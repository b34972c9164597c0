#include "engine/ui/CardFlip.h"

#include <cmath>

namespace engine {

glm::quat CardFlip::halfTurn(const glm::quat& from) {
    return glm::normalize(from * glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f)));
}

glm::quat CardFlip::towards(const glm::quat& a, const glm::quat& b, float t) {
    const glm::quat end = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - t) + end * t);
}

float CardFlip::across(const glm::quat& rotation) {
    // The element's own x axis as the screen sees it: its length in the screen's plane.
    const glm::vec3 side = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    return std::min(1.0f, std::sqrt(side.x * side.x + side.y * side.y));
}

}  // namespace engine
