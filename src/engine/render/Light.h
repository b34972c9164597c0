#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// The scene's sun: a directional light shining along its entity's forward, plus the ambient
// light of the sky above and the ground below. The view uses the first active one it finds.
class Light : public Component {
  public:
    glm::vec3 color{1.0f, 0.97f, 0.9f};
    float intensity = 1.0f;
    glm::vec3 skyAmbient{0.42f, 0.47f, 0.55f};
    glm::vec3 groundAmbient{0.26f, 0.25f, 0.22f};
    bool shadows = true;
    float shadowStrength = 0.75f;  // 0 no darkening, 1 black
    float shadowDistance = 60.0f;  // shadows are drawn this far from the camera

    glm::vec3 direction() const { return transform().forward(); }
};

}  // namespace engine
