#include "scenes/LevelCameraHookup.h"

#include "game/cameras/BallCameraController.h"
#include "game/cameras/CamerController.h"
#include "game/players/PlayerManager.h"

namespace velmora {

// Done before the camera brain's first pick when the level is already built, so the level
// opens on the aim view instead of blending into it.
void LevelCameraHookup::onStart() {
    if (hookUp()) setEnabled(false);
}

void LevelCameraHookup::onLateFrame() {
    if (hookUp()) setEnabled(false);  // once per level
}

bool LevelCameraHookup::hookUp() {
    PlayerManager* pm = PlayerManager::Instance.get();
    CamerController* rig = cameras.get();
    if (!pm || !pm->playerWithBall || !rig || rig->virtualCameras.empty() || !context || !context->ball) return false;
    if (BallCameraController* riding = ballRig.get()) {
        riding->ballTrans = context->ball;
        if (riding->cam) riding->cam->lookAt = context->ball;
    }
    engine::Entity* aim = pm->playerWithBall->child(0);
    engine::Entity* pivot = pm->playerWithBall->child(1);
    if (!aim || !pivot) return false;
    pivot->transform().setRotation(aim->transform().rotation());
    pivot->transform().setPosition(aim->transform().position());
    rig->aimTrans = aim;
    rig->cameraTrans = pivot;
    if (engine::VirtualCamera* cam = rig->virtualCameras.front().get()) {
        cam->follow = pivot;
        cam->lookAt = CamerController::lookTarget(pivot);
        cam->setPriority(CamerController::kLivePriority);
    }
    return true;
}

}  // namespace velmora
