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
    if (auto* rect = hand ? hand->get<engine::RectTransform>() : nullptr) initPos = rect->position();
    if (tutroialtype == tutroialType::horizontal) {
        // One hint at a time: the camera's first, the swipe's text waits with its hand.
        if (hand) hand->setActive(false);
        if (swipeTxt) swipeTxt->setActive(false);
        if (horiHand) horiHand->setActive(true);
    } else {
        SetAnimation();
    }
}

const engine::Entity* TutorialScript::aimedMate() const {
    PlayerManager* players = pm.get();
    if (!players) return nullptr;
    if (players->targetedMate) return &players->targetedMate->entity();
    // Before any pass nobody is targeted yet: the hand shows the pass to the nearest mate who has
    // not had the ball, and a shot only when there is no one to pass to.
    const BallController* ball = runtime().findFirst<BallController>();
    if (!ball) return nullptr;
    const engine::Entity* nearest = nullptr;
    float best = 0.0f;
    for (const MatePlayer* m : runtime().findAll<MatePlayer>()) {
        if (m->PlayerwithBall != 0 || &m->entity() == players->playerWithBall.get()) continue;
        const float d = glm::distance(m->transform().position(), ball->transform().position());
        if (!nearest || d < best) {
            nearest = &m->entity();
            best = d;
        }
    }
    return nearest;
}

bool TutorialScript::aimsAtMate() const { return aimedMate() != nullptr; }

glm::vec2 TutorialScript::aimPoint() const {
    const engine::Entity* mate = aimedMate();
    const glm::vec3 aim = mate ? mate->transform().position() : goalTransForm;
    const engine::Camera* camera = mainCamera.get();
    if (!camera) return initPos;
    const glm::vec3 screen = camera->worldToScreenPoint(aim, runtime().input().screenSize());
    return {screen.x, screen.y};
}

glm::vec2 TutorialScript::strokeStart() const {
    const BallController* ball = runtime().findFirst<BallController>();
    const engine::Camera* camera = mainCamera.get();
    if (!ball || !camera) return initPos;
    const glm::vec3 screen = camera->worldToScreenPoint(ball->transform().position(), runtime().input().screenSize());
    if (screen.z <= 0.0f) return initPos;  // behind the camera: nothing to point at
    return {screen.x, screen.y};
}

void TutorialScript::SetAnimation() {
    if (!hand) return;
    // Every take-position asks for the hint again: a second endless tween on the same hand would
    // fight the first for its position, so the running one goes first.
    handler.kill();
    hand->setActive(true);
    // Each stroke starts on the ball at the kicker's feet, where a touch takes the swipe (a touch
    // on the grass beside it turns the camera), and runs to where the kick should go. Both ends
    // are taken again at every step through the camera as it is then: the hint starts in the
    // level's first frame, before the camera rig has put the camera on the aim view, and ends
    // fixed then would leave the hand stroking where the ball was never drawn.
    placeHand(0.0f);
    const glm::vec2 aim = aimPoint();
    if (swipeLabel && !passText.empty() && !shootText.empty()) swipeLabel->text = aimsAtMate() ? passText : shootText;
    // The tween belongs to the hand, as any move of it would, so that one kill on the hand ends it.
    engine::Handle<TutorialScript> self(this);
    handler = engine::Tweens::value(
                  runtime(), 0.0f, 1.0f, kSwipeSeconds,
                  [self](float k) {
                      if (self) self->placeHand(k);
                  },
                  hand.get())
                  .setLoops(-1, engine::LoopMode::Restart)
                  .handle();
    runtime().emit("SetAnimation", {{"x", aim.x}, {"y", aim.y}});
}

void TutorialScript::placeHand(float along) {
    if (auto* rect = hand ? hand->get<engine::RectTransform>() : nullptr)
        rect->setPosition(glm::mix(strokeStart(), aimPoint(), along));
}

void TutorialScript::stopHand() {
    handler.kill();
    if (hand) hand->setActive(false);
}

void TutorialScript::OnTapFunction() {
    cancelInvoke("ReturnHint");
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
        tutroialtype = tutroialType::vertical;
        SetAnimation();
    } else {
        // A drag was not the swipe shown: the hint comes back to show it again.
        stopHand();
        invoke("ReturnHint", kHintReturnSeconds);
    }
}

void TutorialScript::ReturnHint() {
    const BallController* ball = runtime().findFirst<BallController>();
    if (!ball || ball->myCurrentState != BallCurrentState::grabByPlayer || ball->levePassed || ball->leveFailed) return;
    if (hand && !hand->activeSelf()) SetAnimation();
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
        {"ReturnHint", &TutorialScript::ReturnHint},
    });
    return &table;
}

std::vector<engine::RequiredReference> TutorialScript::requiredReferences() const {
    return {{"hand", hand}, {"horiHand", horiHand}, {"swipeTxt", swipeTxt}};
}

}  // namespace velmora
