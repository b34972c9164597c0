/*
 * Passes each animation request on to the animator and does nothing while anim is empty. The
 * on/off requests share setBool, and nothing here clears them, so a caller that sends true must
 * also send false.
 */
#include "game/players/AnimatorController.h"

namespace velmora {

void AnimatorController::setBool(const char* name, bool value) {
    if (anim) anim->setBool(name, value);
}

// Speed 0 holds the current pose; false sets speed 1, whatever the speed was before.
void AnimatorController::FreezAnimation(bool freez) {
    if (anim) anim->setSpeed(freez ? 0.0f : 1.0f);
}
// The quoted names must equal the animator's own parameter names letter for letter, odd spellings
// such as "stangingHead" included, so change both sides together.
void AnimatorController::KickAnimation(bool kick) { setBool("kick", kick); }
void AnimatorController::HeadShoot(bool head) { setBool("head", head); }
void AnimatorController::GardPosition(bool isgarding) { setBool("gard", isgarding); }
void AnimatorController::SetPlayerwithballAnimations(int value) {
    if (anim) anim->setFloat("playerwithball", static_cast<float>(value));
}
void AnimatorController::RunningPose(bool isPosing) { setBool("runingpose", isPosing); }
void AnimatorController::StandingHead(bool standingHead) { setBool("stangingHead", standingHead); }
void AnimatorController::Slide(bool isSliding) { setBool("sliding", isSliding); }
void AnimatorController::TackleFront(bool tackle) { setBool("tacklefront", tackle); }
void AnimatorController::CeleBrate() {
    if (anim) anim->setTrigger("celebrate");
}
void AnimatorController::Sad() {
    if (anim) anim->setTrigger("sad");
}
void AnimatorController::OverHead(bool overHead) { setBool("overHead", overHead); }
void AnimatorController::WallJump(bool isjumping) { setBool("walljump", isjumping); }
void AnimatorController::Trap(bool istrap) { setBool("balltrap", istrap); }
void AnimatorController::Waving(bool iswaving) { setBool("waving", iswaving); }

}  // namespace velmora
