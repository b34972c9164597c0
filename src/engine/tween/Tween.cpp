/*
 * Turns elapsed time into eased values and hands them to a pair of callables: one run once to take
 * the start value, one run for each write. advance adds the frame's time and calls evaluate, which
 * finds the current loop and the fraction of it, eases that and writes it. Callbacks may kill the
 * tween in mid-step, so finished_ is tested again after they run. begun_ outlives a rewind, which
 * is how a replay keeps its first start values.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Component.h"
#include "engine/platform/Log.h"

namespace engine {

Tween::Tween(double duration, std::function<void()> begin, std::function<void(float)> apply)
    : duration_(std::max(0.0, duration)), begin_(std::move(begin)), apply_(std::move(apply)) {}

Tween& Tween::setDelay(double seconds) {
    delay_ = std::max(0.0, seconds);
    return *this;
}
Tween& Tween::setEase(Ease ease) {
    ease_ = ease;
    return *this;
}
Tween& Tween::setEase(std::string_view name) {
    if (auto e = easeFromName(name))
        ease_ = *e;
    else
        Log::warning("Unknown ease \"" + std::string(name) + "\"; keeping the current one");
    return *this;
}
Tween& Tween::setLoops(int count, LoopMode mode) {
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopMode_ = mode;
    return *this;
}
Tween& Tween::setRealTime(bool realTime) {
    realTime_ = realTime;
    return *this;
}
Tween& Tween::setTarget(const Object* target) {
    // Tells a tween that never had a target, which may run on, from one whose target is gone.
    hasTarget_ = target != nullptr;
    target_ = Handle<Object>(const_cast<Object*>(target));
    return *this;
}
Tween& Tween::onStart(Callback fn) {
    onStart_ = std::move(fn);
    return *this;
}
Tween& Tween::onUpdate(Callback fn) {
    onUpdate_ = std::move(fn);
    return *this;
}
Tween& Tween::onComplete(Callback fn) {
    onComplete_ = std::move(fn);
    return *this;
}

TweenHandle Tween::handle() { return TweenHandle(weak_from_this()); }

double Tween::totalDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    // The delay counts once, not per loop: 0.5 s of delay and 3 loops of 2 s give 6.5 s.
    return delay_ + duration_ * loops_;
}

bool Tween::affects(const Object& object) const {
    const Object* t = target_.get();
    if (!t) return false;
    if (t == &object) return true;
    const auto* c = dynamic_cast<const Component*>(t);
    return c && static_cast<const Object*>(&c->entity()) == &object;
}

void Tween::begin() {
    if (begin_) begin_();
}
void Tween::apply(float eased) {
    if (apply_) apply_(eased);
}
bool Tween::targetAlive() const { return !hasTarget_ || target_.get() != nullptr; }

bool Tween::evaluate(double elapsed) {
    // Frame times are sums of 1/60: allow for rounding so a tween ends on the frame it should.
    const double local = elapsed - delay_ + 1e-9;
    if (local < 0.0) return false;
    if (!begun_) {
        begun_ = true;
        begin();
    }
    if (!startFired_) {
        startFired_ = true;
        if (onStart_) onStart_();
        if (finished_) return true;  // the start callback killed it
    }

    long long index = 0;
    double frac = 1.0;
    bool done = false;
    // No length to divide by: the tween jumps to its end at once, even when set to loop forever.
    if (duration_ <= 0.0) {
        index = loops_ < 0 ? 0 : loops_ - 1;
        done = true;
    } else {
        const double n = local / duration_;
        index = static_cast<long long>(std::floor(n));
        frac = n - static_cast<double>(index);
        // With 3 loops of 2 s, 5 s gives n = 2.5, so loop 2 at half way; 6 s gives index 3, which
        // is pulled back to the end of loop 2.
        if (loops_ >= 0 && index >= loops_) {
            index = loops_ - 1;
            frac = 1.0;
            done = true;
        }
    }
    auto easedAt = [this](long long loop, double f) {
        const bool forward = loopMode_ == LoopMode::Restart || loop % 2 == 0;
        return applyEase(ease_, static_cast<float>(forward ? f : 1.0 - f));
    };
    // Each loop that was passed over ends on its end value before the next one starts over.
    if (index - loop_ > 2) loop_ = index - 2;
    // After a long frame at most two passed end values are written: from loop 0 to index 10, those
    // of loops 8 and 9.
    while (loop_ < index) {
        apply(easedAt(loop_, 1.0));
        ++loop_;
        if (loopMode_ == LoopMode::Restart) restartLoop();
    }
    apply(easedAt(index, frac));
    if (onUpdate_) onUpdate_();
    return done;
}

void Tween::rewind() {
    if (begun_) apply(applyEase(ease_, 0.0f));
    resetFlags();
}

void Tween::resetFlags() {
    startFired_ = false;
    completeFired_ = false;
    loop_ = 0;
}

void Tween::fireComplete() {
    if (completeFired_) return;
    completeFired_ = true;
    if (onComplete_) onComplete_();
}

bool Tween::advance(double dt) {
    if (finished_) return false;
    if (!targetAlive()) {
        endQuietly();
        return false;
    }
    if (paused_) return true;
    elapsed_ += dt;
    const bool done = evaluate(elapsed_);
    if (finished_) return false;  // a callback killed it
    if (done) {
        // Set before the callback, so a kill from inside onComplete returns at once.
        finished_ = true;
        fireComplete();
        return false;
    }
    return true;
}

void Tween::kill(bool complete) {
    if (finished_) return;
    if (complete && targetAlive()) {
        if (loops_ >= 0) {
            elapsed_ = totalDuration();
            evaluate(elapsed_);
        } else {
            if (!begun_) {
                begun_ = true;
                begin();
            }
            // An endless tween has no last loop, so the uneased end value is written directly,
            // without onStart or onUpdate.
            apply(1.0f);
        }
        finished_ = true;
        fireComplete();
        return;
    }
    finished_ = true;
}

}  // namespace engine
