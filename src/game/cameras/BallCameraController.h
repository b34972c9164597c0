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
    // The ground area the rig may ride over (the scene sets the pitch and its run-off, short of
    // the stands): a ball that leaves the pitch is watched from its edge instead of from among
    // the crowd. Unset (min above max) means anywhere.
    glm::vec2 areaMin{1.0f};
    glm::vec2 areaMax{-1.0f};

    void onEnable() override;
    void onFrame() override;

    // Where the rig rides for a ball at this position: the ball's position held inside the area.
    glm::vec3 ridePoint(const glm::vec3& ball) const;

  private:
    void OnKick(glm::vec3 target);
    void failed();
};

}  // namespace velmora
