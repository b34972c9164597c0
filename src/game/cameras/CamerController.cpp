/*
 * Decides which virtual camera is live by rewriting priorities as ball events arrive. A taken
 * position aligns the kicker's camera pivot with its aim pivot and starts a coroutine that brings
 * in the next aim camera; a kick hands the view to the ball follower; a pass starts the confetti
 * and the celebration camera. Meanwhile onFrame turns the stored camera pivot during a drag.
 * aimTrans and cameraTrans tie these steps together, so a drag acts on the kicker set last.
 */
#include "game/cameras/CamerController.h"

#include "engine/core/Runtime.h"
#include "game/ball/BallController.h"
#include "game/ball/InputManager.h"
#include "game/screens/MainMenuScript.h"

namespace velmora {

engine::Event<> CamerController::OnCameraSwitch;

engine::Entity* CamerController::lookTarget(engine::Entity* cameraPivot) {
    if (!cameraPivot) return nullptr;
    engine::Entity* point = cameraPivot->child(0);
    return point ? point : cameraPivot;
}

void CamerController::onEnable() {
    subscriptions().add(InputManager::isCameraDrag, this, &CamerController::IscameraDrag);
    subscriptions().add(BallController::kickEvent, this, &CamerController::OnKick);
    subscriptions().add(BallController::OntakingPosition, this, &CamerController::SwitchCamera);
    subscriptions().add(BallController::Onpassed, this, &CamerController::LevelPassed);
    subscriptions().add(MainMenuScript::canTakeInput, this, &CamerController::OnCanTakeInput);
}

void CamerController::OnCanTakeInput(bool value) {
    if (!value) isDrag = false;
}

void CamerController::IscameraDrag(bool drag) {
    if (drag) {
        // Starting from the pointer's present place makes the first drag frame measure only
        // movement made since the drag began.
        const glm::vec2 p = runtime().input().pointerPosition();
        preMousePos = glm::vec3(p, 0.0f);
    }
    isDrag = drag;
}

float CamerController::dragTurn(float dx, const glm::vec3& a, const glm::vec3& c, float dt) {
    // This is the y part of cross(a, c), the sine of the yaw from aim to camera when both are
    // level unit vectors. Aim (0, 0, 1) and a camera turned 10 degrees toward +x give about 0.17.
    const float s = a.z * c.x - a.x * c.z;
    // The turn depends on time, not on how far the pointer moved: a frame of 1/60 s turns 1
    // degree. Each limit blocks one direction only, so a pivot at its limit can still swing back.
    if (dx > 1.0f && s > kLeftLimit) return -kDragDegreesPerSecond * dt;
    if (dx < -1.0f && s < kRightLimit) return kDragDegreesPerSecond * dt;
    return 0.0f;
}

void CamerController::onFrame() {
    if (!isDrag) return;
    const glm::vec2 p = runtime().input().pointerPosition();
    if (aimTrans && cameraTrans) {
        const float turn = dragTurn(p.x - preMousePos.x, aimTrans->transform().forward(),
                                    cameraTrans->transform().forward(), static_cast<float>(runtime().time().delta));
        if (turn != 0.0f) cameraTrans->transform().rotate(glm::vec3(0.0f, turn, 0.0f));
    }
    // Stored even when no turn was made, so dx is the movement of one frame and a resting pointer
    // stops the swing.
    preMousePos = glm::vec3(p, 0.0f);
}

void CamerController::SwitchCamera(engine::Transform& kicker) {
    // The kicker's child order matters: child 0 is the aim pivot and child 1 the camera pivot.
    aimTrans = kicker.entity().child(0);
    cameraTrans = kicker.entity().child(1);
    if (aimTrans && cameraTrans) {
        // Removes any swing an earlier drag left on this pivot, so the view starts in line with
        // the aim.
        cameraTrans->transform().setRotation(aimTrans->transform().rotation());
        cameraTrans->transform().setPosition(aimTrans->transform().position());
    }
    if (virtualCameras.empty()) return;
    // Advances before use: with three cameras and a start at 0, successive positions take 1, 2,
    // then 0. The empty check above keeps the divisor from being zero.
    cameraIndex = (cameraIndex + 1) % static_cast<int>(virtualCameras.size());
    startRoutine(settleAimCamera(cameraIndex));
}

engine::Routine CamerController::settleAimCamera(int index) {
    co_await engine::waitSeconds(0.5);
    if (engine::VirtualCamera* cam = virtualCameras[static_cast<std::size_t>(index)].get()) {
        cam->follow = cameraTrans;
        cam->lookAt = lookTarget(cameraTrans.get());
        cam->setPriority(kLivePriority);
    }
    // Only the ball follower is lowered here; lowering the aim cameras is OnKick's job.
    if (ballFollowerCam) ballFollowerCam->setPriority(kRestPriority);
    runtime().emit("aimCamera", {{"index", static_cast<long long>(index)}});
    // The switch is announced 1.65 seconds after the position was taken, counting the first wait.
    co_await engine::waitSeconds(1.15);
    runtime().emit("OnCameraSwitch");
    OnCameraSwitch.raise();
}

void CamerController::OnKick(glm::vec3) {
    if (ballFollowerCam) ballFollowerCam->setPriority(kLivePriority);
    for (auto& cam : virtualCameras)
        if (cam) cam->setPriority(kRestPriority);
}

void CamerController::LevelPassed() { startRoutine(celebrate()); }

engine::Routine CamerController::celebrate() {
    engine::Handle<engine::Entity> confetti;
    if (confettiShower) {
        // The offset is local, 5 up and 10 ahead, so the confetti appears in front of this entity
        // whichever way it faces.
        const glm::vec3 at = transform().transformPoint(glm::vec3(0.0f, 5.0f, 10.0f));
        confetti = &confettiShower.instantiate(runtime(), at, transform().rotation(), &entity());
    }
    co_await engine::waitSeconds(0.75);
    if (celeCam) {
        engine::Entity& copy = celeCam.instantiate(runtime(), celeCamPosition, celeCamRotation);
        celebrationCamera = copy.getInChildren<engine::VirtualCamera>(true);
        // At 500 it outranks both the aim cameras and the ball follower, so neither needs
        // lowering.
        if (celebrationCamera) celebrationCamera->setPriority(kCelebrationPriority);
        runtime().emit("celebrationCamera");
    }
    co_await engine::waitSeconds(3.5);
    // The handle is tested again because 4.25 seconds have passed since the copy was made.
    if (confetti) confetti->setActive(false);
}

}  // namespace velmora
