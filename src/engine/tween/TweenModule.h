#pragma once
#include <memory>
#include <vector>

#include "engine/core/Module.h"

namespace engine {

class Object;
class Runtime;
class Tween;

// Owns and steps every tween after the late updates: scaled time unless a tween asks for real
// time, so a time scale of 0 holds game tweens while real-time ones go on. A tween made during
// a frame is first stepped in that frame's tween step; one made by a tween callback, in the next.
// Add it to the runtime at start-up; `of` adds one on first use for tools and tests.
class TweenModule : public Module {
  public:
    static TweenModule& of(Runtime& runtime);

    void onLateFrame(Runtime& runtime, double dt) override;
    void step(double scaledDt, double realDt);

    Tween& add(std::shared_ptr<Tween> tween);
    // Takes a tween out of the running set (a sequence owns it from then on).
    std::shared_ptr<Tween> adopt(Tween& tween);

    // Stops every tween that animates the object (or a component of that entity); returns how many.
    int kill(const Object& target, bool complete = false);
    void killAll(bool complete = false);
    std::size_t playingCount() const;

  private:
    std::vector<std::shared_ptr<Tween>> active_;
    std::vector<std::shared_ptr<Tween>> pending_;
    bool stepping_ = false;
};

}  // namespace engine
