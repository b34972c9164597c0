#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include "engine/core/RequiredReference.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

namespace velmora {

// Draws the player's swipe on a plane 5 units in front of the camera and, when the finger lifts,
// reports the point under its middle, its curve value and its length.
class LineRendererScript : public engine::Component {
  public:
    static engine::Event<glm::vec3, float, float> OnLineDrawn;
    static constexpr float kDrawDepth = 5.0f;

    engine::Handle<engine::LineRenderer> line;
    float minDis = 0.1f;
    glm::vec3 previousPosition{0.0f};
    engine::Handle<engine::Camera> mainCamera;
    bool onMouseHold = false;
    float lineThreshold = 5.0f;

    std::vector<engine::RequiredReference> requiredReferences() const override;

    void onStart() override;
    void onEnable() override;
    void onFrame() override;

  private:
    void StartLine();
    void FinishLine();
    void Evaluate();
    glm::vec3 onPlane(glm::vec2 screenPoint) const;
    void addPoint(glm::vec2 screenPoint);
    // Adds this frame's pointer path once, whichever of the press, the frame or the release
    // reads it first; `throughRelease` false stops short of where the finger lifted.
    void followTrail(bool fromPress, bool throughRelease);

    std::uint64_t trailFrame_ = 0;  // the frame whose pointer path the line has taken
};

}  // namespace velmora
