#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class ReplayModule;
class Transform;
class VirtualCamera;
}  // namespace engine

namespace velmora {

// Records the level's move from the first kick to just after the goal, leaving out the aiming
// between kicks, and once the level-complete screen is up plays it back in an endless loop,
// cutting to the next replay camera on every loop. The recording lives in the runtime's replay
// recorder, whose store this component owns for the level.
class ReplayController : public engine::Component {
  public:
    static constexpr double kAfterGoal = 1.5;   // seconds of the goal kept in the recording
    static constexpr double kAfterPanel = 1.5;  // seconds between the screen and the replay
    static constexpr int kLivePriority = 1000;  // above every gameplay camera
    static constexpr int kRestingPriority = 10;

    std::vector<engine::Handle<engine::VirtualCamera>> ballfollower;  // at least one
    bool recordingStarted = false;
    int cameraIndex = 0;

    void onEnable() override;
    void onDisable() override;

    void OnKick(glm::vec3 target);
    void TakePosition(engine::Transform& kicker);
    void OnHittingGoal();
    void LevelPassed();
    void Failed();
    void OnPlayLooped();

  private:
    engine::ReplayModule* recorder() const;
    engine::Routine pauseAfterGoal();
    engine::Routine playAfterPanel();
    void setPriority(int index, int priority);
};

}  // namespace velmora
