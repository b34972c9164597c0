/*
 * Moves the camera rig to the ball's position every frame, held inside a ground rectangle, and
 * turns it only when a kick arrives, so the heading stays fixed between kicks. A failure event
 * clears the virtual camera's follow and look-at targets, while the rig itself keeps riding.
 */
#include "game/cameras/BallCameraController.h"

#include "game/ball/BallController.h"

namespace velmora {

void BallCameraController::onEnable() {
    entity().setParent(nullptr, true);
    subscriptions().add(BallController::kickEvent, this, &BallCameraController::OnKick);
    subscriptions().add(BallController::Onfailed, this, &BallCameraController::failed);
}

void BallCameraController::onFrame() {
    if (ballTrans) transform().setPosition(ridePoint(ballTrans->transform().position()));
}

glm::vec3 BallCameraController::ridePoint(const glm::vec3& ball) const {
    // The y members of the area hold world z. The default corners, 1 above -1, take this exit,
    // which also keeps reversed bounds away from glm::clamp.
    if (areaMin.x > areaMax.x || areaMin.y > areaMax.y) return ball;
    return {glm::clamp(ball.x, areaMin.x, areaMax.x), ball.y, glm::clamp(ball.z, areaMin.y, areaMax.y)};
}

void BallCameraController::OnKick(glm::vec3 target) {
    glm::vec3 dir = target - transform().position();
    // Height is dropped so the rig only yaws; a target straight above or below then has no
    // direction left, and the old heading stays.
    dir.y = 0.0f;
    if (glm::length(dir) < 1e-5f) return;
    transform().setRotation(engine::Transform::lookRotation(dir));
}

void BallCameraController::failed() {
    if (!cam) return;
    cam->follow = nullptr;
    cam->lookAt = nullptr;
}

}  // namespace velmora
