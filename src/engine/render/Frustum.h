#pragma once
#include <array>
#include <glm/glm.hpp>

namespace engine {

// The volume a view-projection matrix sees, as six inward-facing planes, for skipping draws that
// cannot show: every draw call costs a software rasteriser's one thread as much as a few thousand
// vertices, visible or not. Works for perspective and orthographic projections alike.
class Frustum {
  public:
    explicit Frustum(const glm::mat4& viewProjection);

    // False only when the sphere lies wholly outside; a sphere near a corner may pass.
    bool mayContain(glm::vec3 centre, float radius) const;

  private:
    std::array<glm::vec4, 6> planes_;
};

}  // namespace engine
