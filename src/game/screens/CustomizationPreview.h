#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace velmora {

// Holds the shop's 3D preview in the upper part of the main camera's view, above the card grid,
// turning slowly so the pattern shows all round.
class CustomizationPreview : public engine::Component {
  public:
    float distance = 3.2f;          ///< metres in front of the camera
    glm::vec2 offset{0.0f, 0.95f};  ///< metres right and up of the view's centre line
    float spinSpeed = 40.0f;        ///< degrees per second about the vertical
    float tilt = 12.0f;             ///< degrees the model leans toward the camera

    void onLateFrame() override;

  private:
    float angle_ = 0.0f;
};

}  // namespace velmora
