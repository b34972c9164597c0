/*
 * Reacts at team level to the ball's and the input's events. playerTookPosition remembers the
 * kicker, and Waiting later uses it to place an emoji when the player holds back too long, unless
 * the targeted mate waves instead. After a kick, a short routine sends FurtherestPlayer to
 * reconsider its run. targetedMate and FurtherestPlayer are read here but not chosen here, so
 * either may be empty.
 */
#include "game/players/PlayerManager.h"

#include "engine/core/Runtime.h"
#include "game/ball/BallController.h"
#include "game/ball/InputManager.h"
#include "game/effects/EmojiDilaugeScript.h"
#include "game/players/MatePlayer.h"

namespace velmora {

engine::Handle<PlayerManager> PlayerManager::Instance;

void PlayerManager::onWake() { Instance = this; }

void PlayerManager::onEnable() {
    currentCelePlayer = 0;
    subscriptions().add(BallController::kickEvent, this, &PlayerManager::OnBallKicked);
    subscriptions().add(BallController::onGrabtheball, this, &PlayerManager::GrabBall);
    subscriptions().add(BallController::Onfailed, this, &PlayerManager::Failed);
    subscriptions().add(BallController::OntakingPosition, this, &PlayerManager::playerTookPosition);
    subscriptions().add(InputManager::notToughForLong, this, &PlayerManager::Waiting);
    subscriptions().add(InputManager::Ontap, this, &PlayerManager::OnTap);
}

void PlayerManager::Waiting() {
    MatePlayer* mate = targetedMate.get();
    if (!mate) return;
    const int r = runtime().random().range(1, 3);
    // A mate with hasKey always waves and never shows the emoji; for the others a draw of 2
    // decides it.
    if (r == 2 || mate->hasKey) {
        if (mate->animController) mate->animController->Waving(true);
        return;
    }
    if (mate->emojiDilaugeScript && playerWithBall)
        mate->emojiDilaugeScript->EmojiePopUp(EmojieState::waiting, playerWithBall->transform());
}

void PlayerManager::OnTap() {
    MatePlayer* mate = targetedMate.get();
    if (!mate || !mate->animController || !mate->animController->anim) return;
    // A tap ends the waving only if it is under way, so other taps leave the animator alone.
    if (mate->animController->anim->getBool("waving")) mate->animController->Waving(false);
}

void PlayerManager::playerTookPosition(engine::Transform& kicker) {
    // Stored before the hasKey check, because Waiting needs the kicker for whichever mate is
    // targeted.
    playerWithBall = &kicker.entity();
    MatePlayer* mate = targetedMate.get();
    if (mate && mate->hasKey) return;
    // The drawn number is cast straight to EmojieState, so renumbering that enum changes which
    // emojis appear here.
    const auto r = static_cast<EmojieState>(runtime().random().range(5, 7));
    if (mate && mate->emojiDilaugeScript) mate->emojiDilaugeScript->EmojiePopUp(r, kicker);
}

void PlayerManager::OnBallKicked(glm::vec3 target) { startRoutine(secondLook(target)); }

// The target is taken by value because the routine outlives the event call that started it.
engine::Routine PlayerManager::secondLook(glm::vec3 target) {
    co_await engine::waitSeconds(0.15);
    // Read after the wait, so a runner assigned during the 0.15 seconds is the one that is sent.
    if (MatePlayer* runner = FurtherestPlayer.get()) {
        runtime().emit("secondLook", {{"player", runner->entity().name()}});
        runner->NearestPlayerMovePridection(target);
    }
}

void PlayerManager::GrabBall(PlayerController*, engine::Transform&) { distanceFromBall = 0.0f; }
void PlayerManager::Failed() { distanceFromBall = 0.0f; }

}  // namespace velmora
