#include "game/cameras/BallCameraController.h"

#include "game/ball/BallController.h"

namespace velmora {

void BallCameraController::onEnable() {
    entity().setParent(nullptr, true);
    subscriptions().add(BallController::kickEvent, this, &BallCameraController::OnKick);
    subscriptions().add(BallController::Onfailed, this, &BallCameraController::failed);
}

void BallCameraController::onFrame() {
    if (ballTrans) transform().setPosition(ballTrans->transform().position());
}

void BallCameraController::OnKick(glm::vec3 target) {
    glm::vec3 dir = target - transform().position();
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
