#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"

namespace velmora {

// Directs the level's virtual cameras by priority: an aim camera behind each kicker (which the
// player may swing a little by dragging), the ball-follow camera from each kick, and a
// celebration camera with confetti after a goal. Raises OnCameraSwitch once the aim camera has
// settled, which gives touch input back.
class CamerController : public engine::Component {
  public:
    static engine::Event<> OnCameraSwitch;

    static constexpr int kLivePriority = 100;
    static constexpr int kRestPriority = 10;
    static constexpr int kCelebrationPriority = 500;

    engine::Prefab confettiShower;
    engine::Prefab celeCam;
    glm::vec3 celeCamPosition{0.0f};
    glm::quat celeCamRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<engine::Handle<engine::VirtualCamera>> virtualCameras;
    engine::Handle<engine::VirtualCamera> ballFollowerCam;
    engine::Handle<engine::VirtualCamera> celebrationCamera;
    engine::Handle<engine::Entity> aimTrans;
    engine::Handle<engine::Entity> cameraTrans;
    int cameraIndex = 0;
    bool isDrag = false;
    glm::vec3 preMousePos{0.0f};

    void onEnable() override;
    void onFrame() override;

    // Handler of the main menu's input switch, public so the scene can bind it: a drag in
    // progress ends once input may not be taken.
    void OnCanTakeInput(bool value);

    // How far the camera pivot may swing from the aim direction, as the sine of the yaw
    // (negative: to the left).
    static constexpr float kLeftLimit = -0.35f;
    static constexpr float kRightLimit = 0.26f;
    static constexpr float kDragDegreesPerSecond = 60.0f;
    // One drag frame: the yaw change in degrees for a pointer move of dx pixels, given the aim
    // and camera pivots' forward directions.
    static float dragTurn(float dx, const glm::vec3& aimForward, const glm::vec3& cameraForward, float dt);

    // What an aim camera looks at: the camera pivot's look point when the scene gives it one
    // (it sets the view's pitch and turns with the pivot), else the pivot itself.
    static engine::Entity* lookTarget(engine::Entity* cameraPivot);

  private:
    void IscameraDrag(bool drag);
    void OnKick(glm::vec3 target);
    void SwitchCamera(engine::Transform& kicker);
    void LevelPassed();
    engine::Routine settleAimCamera(int index);
    engine::Routine celebrate();
};

}  // namespace velmora
