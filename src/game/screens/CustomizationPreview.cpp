/*
 * Places the preview relative to the main camera on each late frame and adds a steadily growing
 * spin to the angle that faces the camera.
 */
#include "game/screens/CustomizationPreview.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace velmora {

void CustomizationPreview::onLateFrame() {
    // Real time: the preview keeps turning whatever the game's time scale.
    angle_ = std::fmod(angle_ + spinSpeed * static_cast<float>(runtime().time().realDelta), 360.0f);
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Transform& eye = camera->transform();
    transform().setPosition(eye.position() + eye.forward() * distance + eye.right() * offset.x + eye.up() * offset.y);
    const glm::vec3 towardCamera = -eye.forward();
    // The yaw that faces the camera: with the camera looking along -x, towardCamera is (1,0,0) and
    // the yaw 90 degrees.
    const float facing = glm::degrees(std::atan2(towardCamera.x, towardCamera.z));
    transform().setEulerAngles({tilt, facing + angle_, 0.0f});
}

}  // namespace velmora
