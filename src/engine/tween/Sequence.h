#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class TweenModule;

// Tweens placed on one timeline. append puts a tween (its own delay included) after everything
// so far; join starts it together with the last appended one; insert places it at a time.
// The sequence owns its tweens from then on. Its own ease maps its clock (Linear unless set).
// A sequence ends quietly as soon as the target of any tween in it is destroyed.
class Sequence : public Tween {
  public:
    explicit Sequence(TweenModule& module);

    Sequence& append(Tween& tween);
    Sequence& join(Tween& tween);
    Sequence& insert(double at, Tween& tween);
    Sequence& appendInterval(double seconds);
    Sequence& prependInterval(double seconds);
    Sequence& appendCallback(Callback fn);
    Sequence& insertCallback(double at, Callback fn);

    bool affects(const Object& object) const override;

  protected:
    void begin() override {}
    void apply(float eased) override;
    bool targetAlive() const override;
    void restartLoop() override;
    void rewind() override;

  private:
    struct Item {
        double start;
        std::shared_ptr<Tween> tween;
    };
    void place(double at, std::shared_ptr<Tween> tween);

    TweenModule& module_;
    std::vector<Item> items_;
    double lastStart_ = 0.0;
    double cursor_ = 0.0;
};

}  // namespace engine
