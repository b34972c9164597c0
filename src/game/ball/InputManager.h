#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"

namespace velmora {

// Reads the primary touch each frame: a touch that begins near the kicker starts a swipe, any
// other touch drags the camera. Raises an idle event every 10 s without a touch.
class InputManager : public engine::Component {
  public:
    static engine::Event<> Ontap;
    static engine::Event<> OnUntap;
    static engine::Event<bool> isCameraDrag;
    static engine::Event<> notToughForLong;

    engine::Handle<engine::Entity> currentPlayerTrans;  // the kicker's aim pivot
    float tapTime = 0.0f;
    bool istaped = false;
    bool takeInput = true;
    bool lineInput = false;
    engine::Handle<engine::Camera> mainCamera;

    void onStart() override;
    void onEnable() override;
    void onFrame() override;

    // Handlers of other components' events.
    void OnTakingPosition(engine::Transform& playerTrans);
    void OnKick(glm::vec3 target);
    void OnCameraSwitch();
    void OnCanTakeInput(bool value);

  private:
    bool inKickerRange(const glm::vec3& groundPoint) const;
};

}  // namespace velmora
