/*
 * Drives the tutorial hands from the input and ball events subscribed in onEnable. The stored
 * level picks the hint mode there, onStart shows the matching hand, and the end of a camera drag
 * moves on to the swipe hint. That hint is one endless tween held in handler; its target is worked
 * out once per SetAnimation call, so it does not follow a mate who moves during the loop.
 */
#include "game/screens/TutorialScript.h"

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/ball/BallController.h"
#include "game/ball/InputManager.h"
#include "game/players/MatePlayer.h"
#include "game/players/PlayerManager.h"
#include "store/GameConstants.h"

namespace velmora {

void TutorialScript::onEnable() {
    subscriptions().add(InputManager::Ontap, this, &TutorialScript::OnTapFunction);
    subscriptions().add(InputManager::isCameraDrag, this, &TutorialScript::OnCameraDrag);
    subscriptions().add(BallController::OntakingPosition, this, &TutorialScript::OnTakePos);
    subscriptions().add(BallController::Onpassed, this, &TutorialScript::DisAbleTutorial);
    subscriptions().add(BallController::Onfailed, this, &TutorialScript::DisAbleTutorial);
    // Has to be settled before onStart, which branches on it. Enabling the component again at such
    // a level brings the camera mode back.
    if (GameConstants::getLevelNumber() >= kCameraHintLevel) tutroialtype = tutroialType::horizontal;
}

void TutorialScript::onStart() {
    mainCamera = engine::Camera::main();
    pm = PlayerManager::Instance;
    // Read before the hand is first moved: OnTakePos puts it back here, and aimPoint falls back to
    // it when there is no camera.
    if (auto* rect = hand ? hand->get<engine::RectTransform>() : nullptr) initPos = rect->position();
    if (tutroialtype == tutroialType::horizontal) {
        if (hand) hand->setActive(false);
        if (horiHand) horiHand->setActive(true);
    } else {
        SetAnimation();
    }
}

glm::vec2 TutorialScript::aimPoint() const {
    glm::vec3 aim = goalTransForm;
    if (PlayerManager* players = pm.get(); players && players->targetedMate)
        aim = players->targetedMate->transform().position();
    const engine::Camera* camera = mainCamera.get();
    if (!camera) return initPos;
    const glm::vec3 screen = camera->worldToScreenPoint(aim, runtime().input().screenSize());
    return {screen.x, screen.y};
}

void TutorialScript::SetAnimation() {
    if (!hand) return;
    // Every take-position asks for the hint again: a second endless tween on the same hand would
    // fight the first for its position, so the running one goes first.
    handler.kill();
    hand->setActive(true);
    const glm::vec2 aim = aimPoint();
    handler = engine::Tweens::move(*hand, {aim.x, aim.y, 0.0f}, kSwipeSeconds)
                  .setLoops(-1, engine::LoopMode::Restart)
                  .handle();
    runtime().emit("SetAnimation", {{"x", aim.x}, {"y", aim.y}});
}

void TutorialScript::stopHand() {
    handler.kill();
    if (hand) hand->setActive(false);
}

// Hides every hint but leaves the mode alone, so OnCameraDrag can still tell at the drag's end
// that the camera hint was the one being followed.
void TutorialScript::OnTapFunction() {
    if (swipeTxt) swipeTxt->setActive(false);
    stopHand();
    if (horiHand) horiHand->setActive(false);
}

void TutorialScript::OnCameraDrag(bool dragging) {
    if (dragging) {
        OnTapFunction();
    } else if (tutroialtype == tutroialType::horizontal) {
        // The camera hint has been followed: the swipe hint comes next.
        if (horiHand) horiHand->setActive(false);
        // From now on the end of a drag only stops the hand, so the camera hint is not answered
        // twice.
        tutroialtype = tutroialType::vertical;
        SetAnimation();
    } else {
        stopHand();
    }
}

void TutorialScript::OnTakePos(engine::Transform&) {
    // Back to rest first, so the next stroke does not set out from where the last one was cut off.
    if (auto* rect = hand ? hand->get<engine::RectTransform>() : nullptr) rect->setPosition(initPos);
    // The method is named by a string, as in operations(); rename both together.
    invoke("SetAnimation", kHintReturnSeconds);
}

// Touches only the swipe hand; the camera hand and the text stay as they are.
void TutorialScript::DisAbleTutorial() {
    if (hand && hand->activeSelf()) stopHand();
}

const engine::OpTable* TutorialScript::operations() const {
    static const engine::OpTable table = engine::OpTable::of<TutorialScript>({
        {"SetAnimation", &TutorialScript::SetAnimation},
    });
    return &table;
}

std::vector<engine::RequiredReference> TutorialScript::requiredReferences() const {
    return {{"hand", hand}, {"horiHand", horiHand}, {"swipeTxt", swipeTxt}};
}

}  // namespace velmora
