#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace velmora {

class CamerController;

// Frames the celebration of the goal just scored: when the ball goes in, the celebration
// camera's template is put up-field of the scorer's celebration spot, looking back at it (the
// celebrating mates turn to face up the pitch), and the copy made from it rides with the scorer
// and keeps him in the middle, so his run and the mates who join him fill the picture.
class CelebrationFraming : public engine::Component {
  public:
    engine::Handle<CamerController> cameras;
    // What the celebration camera rides with and looks at once a goal is in: a point at the
    // scorer's chest.
    engine::Handle<engine::Entity> scorerFocus;

    // From the scorer to the camera, in the world: up-field (the way the celebrations face), a
    // little to the side and above.
    static constexpr glm::vec3 kCameraOffset{-4.2f, 2.0f, 1.6f};
    static constexpr float kChestHeight = 1.1f;

    void onEnable() override;

  private:
    void OnGoal();
};

}  // namespace velmora
