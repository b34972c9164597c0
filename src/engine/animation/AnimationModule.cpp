/*
 * Keeps a list of raw animator pointers and each frame steps them through handles copied
 * beforehand, posing an animator after its step only if it still exists and is enabled.
 */
#include "engine/animation/AnimationModule.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace engine {

void AnimationModule::add(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.push_back(&animator);
}

// The last entry fills the gap, so removal does not keep the stepping order.
void AnimationModule::remove(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    *it = animators_.back();
    animators_.pop_back();
}

void AnimationModule::onFrame(Runtime&, double dt) {
    // Clip events may enable, disable or destroy animators: step a snapshot of handles.
    stepping_.assign(animators_.begin(), animators_.end());
    for (const Handle<Animator>& h : stepping_) {
        Animator* a = h.get();
        if (!a || !a->isActiveAndEnabled()) continue;
        a->step(dt);
        if ((a = h.get()) && a->isActiveAndEnabled()) a->applyPose();
    }
}

}  // namespace engine
