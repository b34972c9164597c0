#pragma once
#include <glm/glm.hpp>

namespace velmora {

// Whether a player standing at `feet` is in the way of a look from `eye` at `target`. His body is
// taken as the rig's solids are: a column for the legs, hips and chest (0.34-0.4 wide) up to the
// shoulders, and the head above it.
bool bodyBlocksSight(const glm::vec3& feet, const glm::vec3& eye, const glm::vec3& target);

}  // namespace velmora
