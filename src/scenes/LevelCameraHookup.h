#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "scenes/level/LevelContext.h"

namespace velmora {

class BallCameraController;
class CamerController;

// Hooks the camera rig to the level once the level's ball and players exist (the rig is built
// first): the ball-follow rig gets the ball, and the first aim camera goes behind the starting
// carrier, who holds the ball without a take-position announcement.
class LevelCameraHookup : public engine::Component {
  public:
    engine::Handle<CamerController> cameras;
    engine::Handle<BallCameraController> ballRig;
    std::shared_ptr<LevelContext> context;

    void onStart() override;
    void onLateFrame() override;

  private:
    bool hookUp();
};

}  // namespace velmora
