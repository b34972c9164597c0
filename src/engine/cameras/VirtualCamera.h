#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A candidate view for the CameraBrain: its entity's pose is the view, optionally driven by a
// follow target (position) and a look-at target (rotation). It is live while active and enabled;
// among live cameras the brain shows the one with the highest priority, and on a tie the one
// most recently made live or raised.
//
// The follow offset is in the target's own space by default, so a camera set behind a pivot
// swings with it when the pivot turns; FollowSpace::World keeps the offset fixed in the world.
// Damping values are time constants in seconds (0 = rigid); a camera that has just become live
// takes its target pose at once instead of gliding in from wherever it was left.
class VirtualCamera : public Component {
  public:
    enum class FollowSpace { Target, World };

    int priority() const { return priority_; }
    void setPriority(int priority);
    bool isLive() const { return isActiveAndEnabled(); }
    // Order in which cameras became live or were raised; larger is more recent.
    std::uint64_t liveOrder() const { return liveOrder_; }

    Handle<Entity> follow;
    glm::vec3 followOffset{0.0f};
    FollowSpace followSpace = FollowSpace::Target;
    float followDamping = 0.0f;
    Handle<Entity> lookAt;
    float lookAtDamping = 0.0f;
    float fieldOfView = 60.0f;
    // The brain cuts to this camera when it takes over instead of blending into it (a replay's
    // camera, which would otherwise sweep in from a view of something else).
    bool cutTo = false;

    // Moves the camera toward its targets; the brain calls this once a frame for every live camera.
    void updatePose(double dt);

    // Live cameras of every runtime, in the order they became live.
    static const std::vector<VirtualCamera*>& liveCameras();

    void onEnable() override;
    void onDisable() override;

  private:
    int priority_ = 10;
    std::uint64_t liveOrder_ = 0;
    std::uint64_t updatedFrame_ = 0;
    bool snap_ = true;
};

}  // namespace engine
