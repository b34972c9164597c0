#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class VirtualCamera;

// Sits on the main camera. Every late frame it moves the live virtual cameras toward their
// targets, picks the one with the highest priority (a tie goes to the most recently made live or
// raised) and drives its own entity's pose and the Camera's field of view from it. A change of
// camera blends from the pose shown at that moment (mid-blend included) over `blendTime` seconds;
// 0 cuts. The first camera ever picked is cut to, as there is no earlier view to blend from.
// Runs in scaled time unless `useRealTime`.
class CameraBrain : public Component {
  public:
    enum class BlendCurve { EaseInOut, Linear };

    float blendTime = 1.0f;
    BlendCurve blendCurve = BlendCurve::EaseInOut;
    bool useRealTime = false;

    VirtualCamera* activeCamera() const;
    bool isBlending() const { return blending_; }
    // (new camera, previous camera); either may be null.
    Event<VirtualCamera*, VirtualCamera*> activeCameraChanged;

    void onLateFrame() override;

  private:
    VirtualCamera* pick() const;
    void output(const glm::vec3& position, const glm::quat& rotation, float fov);

    Handle<VirtualCamera> active_;
    bool blending_ = false;
    bool shown_ = false;  // a virtual camera has driven the view at least once
    double blendElapsed_ = 0.0;
    glm::vec3 fromPosition_{0.0f};
    glm::quat fromRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    float fromFov_ = 60.0f;
};

}  // namespace engine
