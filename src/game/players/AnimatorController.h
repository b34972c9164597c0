#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"

namespace velmora {

// The field player's animation wrapper: one operation per state-machine parameter, so the
// player components never spell parameter names themselves.
class AnimatorController : public engine::Component {
  public:
    engine::Handle<engine::Animator> anim;

    void FreezAnimation(bool freez);
    void KickAnimation(bool kick);
    void HeadShoot(bool head);
    void GardPosition(bool isgarding);
    void SetPlayerwithballAnimations(int value);
    void RunningPose(bool isPosing);
    void StandingHead(bool standingHead);
    void Slide(bool isSliding);
    void TackleFront(bool tackle);
    void CeleBrate();
    void Sad();
    void OverHead(bool overHead);
    void WallJump(bool isjumping);
    void Trap(bool istrap);
    void Waving(bool iswaving);

  private:
    void setBool(const char* name, bool value);
};

}  // namespace velmora
