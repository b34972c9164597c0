#pragma once
#include <glm/glm.hpp>

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Component.h"

namespace velmora {

// The rig of the ball-follow view: rides with the ball, faces each kick's direction, and leaves
// the view where it is once the level is lost.
class BallCameraController : public engine::Component {
  public:
    engine::Handle<engine::Entity> ballTrans;
    engine::Handle<engine::VirtualCamera> cam;

    void onEnable() override;
    void onFrame() override;

  private:
    void OnKick(glm::vec3 target);
    void failed();
};

}  // namespace velmora
