#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/math/Ray.h"

namespace engine {

// A perspective camera. Screen points are pixels from the top-left corner of the screen.
// The entity's forward (+z) is the view direction; x is screen right, y is screen up.
class Camera : public Component {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    glm::vec4 clearColor{0.19f, 0.30f, 0.47f, 1.0f};
    int depth = 0;  // the main camera is the enabled one with the lowest depth tagged "MainCamera"

    glm::mat4 view() const;
    glm::mat4 projection(float aspect) const;
    glm::mat4 viewProjection(glm::ivec2 screen) const;

    Ray screenPointToRay(glm::vec2 pixel, glm::ivec2 screen) const;
    // x, y in pixels from the top-left; z the distance in front of the camera along its forward.
    glm::vec3 worldToScreenPoint(const glm::vec3& world, glm::ivec2 screen) const;
    glm::vec3 screenToWorldPoint(const glm::vec3& pixelAndDepth, glm::ivec2 screen) const;

    // The camera the view draws through: the enabled camera on an entity tagged "MainCamera".
    static Camera* main();
};

}  // namespace engine
