#pragma once
#include <vector>

#include "engine/core/Module.h"
#include "engine/core/Object.h"

namespace engine {

class Animator;

// Steps every enabled Animator once a frame in scaled time, after the frame's updates and
// routines, and then writes its pose onto its bones. Animators enrol themselves when enabled.
class AnimationModule : public Module {
  public:
    void add(Animator& animator);
    void remove(Animator& animator);
    std::size_t animatorCount() const { return animators_.size(); }

    void onFrame(Runtime& runtime, double dt) override;

  private:
    std::vector<Animator*> animators_;
    std::vector<Handle<Animator>> stepping_;
};

}  // namespace engine
