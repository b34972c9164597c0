#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopMode { Restart, Yoyo };

class TweenHandle;

// One running animation of a value from where it is when the tween starts (after its delay) to
// an end value over `duration` seconds. Tweens are made by the functions of Tweens, owned by the
// TweenModule and configured fluently:
//     Tweens::scale(e, 1.0f, 0.8).setEase(Ease::OutElastic).onComplete([&] { ... });
// A tween with a target ends quietly (no further callback) once that target is destroyed.
class Tween : public std::enable_shared_from_this<Tween> {
  public:
    using Callback = std::function<void()>;

    Tween(double duration, std::function<void()> begin, std::function<void(float)> apply);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& setDelay(double seconds);
    Tween& setEase(Ease ease);
    Tween& setEase(std::string_view name);  // unknown names log a warning and keep the ease
    // count: how many times it plays (1 = once); -1 plays forever.
    Tween& setLoops(int count, LoopMode mode = LoopMode::Restart);
    // Real time ignores the time scale (a paused game still animates its pause menu).
    Tween& setRealTime(bool realTime = true);
    Tween& setTarget(const Object* target);
    Tween& onStart(Callback fn);     // when the delay is over, before the first value is written
    Tween& onUpdate(Callback fn);    // after each value written
    Tween& onComplete(Callback fn);  // once, after the end value is written

    // Stops it. With complete, the end value is written and onComplete runs first.
    void kill(bool complete = false);
    // Holds it where it is: a paused tween keeps its value and its place in time until resumed.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool paused() const { return paused_; }

    bool finished() const { return finished_; }
    bool started() const { return startFired_; }
    double duration() const { return duration_; }
    double delay() const { return delay_; }
    int loops() const { return loops_; }
    bool realTime() const { return realTime_; }
    Ease ease() const { return ease_; }
    // Delay plus every loop; infinite for endless loops.
    double totalDuration() const;
    double elapsed() const { return elapsed_; }
    TweenHandle handle();

    // Whether it animates the object (directly, or as a component of that entity).
    virtual bool affects(const Object& object) const;
    // Advances by dt seconds; false once it has finished or ended.
    bool advance(double dt);

  protected:
    friend class Sequence;
    virtual void begin();
    virtual void apply(float eased);
    virtual bool targetAlive() const;
    virtual void restartLoop() {}
    // Writes the value at `elapsed` seconds since the tween was made; true at the end.
    bool evaluate(double elapsed);
    // Back to the state before the first play (start values kept), for looping sequences.
    virtual void rewind();
    void resetFlags();
    void endQuietly() { finished_ = true; }
    void fireComplete();
    void setDuration(double d) { duration_ = d; }

  private:
    double duration_;
    double delay_ = 0.0;
    double elapsed_ = 0.0;
    Ease ease_ = kDefaultEase;
    int loops_ = 1;
    LoopMode loopMode_ = LoopMode::Restart;
    bool realTime_ = false;
    bool hasTarget_ = false;
    Handle<Object> target_;
    std::function<void()> begin_;
    std::function<void(float)> apply_;
    Callback onStart_, onUpdate_, onComplete_;
    bool begun_ = false;
    bool startFired_ = false;
    bool completeFired_ = false;
    bool finished_ = false;
    bool paused_ = false;
    long long loop_ = 0;
};

// A weak reference to a tween that may already be gone (a tween to stop later).
class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> t) : tween_(std::move(t)) {}
    bool playing() const {
        auto t = tween_.lock();
        return t && !t->finished();
    }
    void kill(bool complete = false) {
        if (auto t = tween_.lock()) t->kill(complete);
    }
    Tween* get() const { return tween_.lock().get(); }

  private:
    std::weak_ptr<Tween> tween_;
};

}  // namespace engine
