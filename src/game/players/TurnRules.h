#pragma once
#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace velmora {

// How players turn to watch the ball: a bounded swing per frame, so a far-off ball is followed
// smoothly instead of snapping the body round.
namespace TurnRules {

// `current` swung toward the direction of `target` by at most `maxRadians`, keeping its length.
// A zero vector on either side leaves `current` as it is.
glm::vec3 rotateTowards(const glm::vec3& current, const glm::vec3& target, float maxRadians);

// Turns the transform's forward direction toward `point` by at most `maxRadians` and looks along
// the result.
void faceTowards(engine::Transform& transform, const glm::vec3& point, float maxRadians);

}  // namespace TurnRules

}  // namespace velmora
