#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

// What a suspended routine waits for before the scheduler resumes it.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledUntil, RealUntil, Condition };
    Kind kind = Kind::NextFrame;
    double until = 0.0;
    std::function<bool()> condition;
    std::uint64_t suspendedFrame = 0;
};

// Coroutine return type of every timed routine. Created suspended; Component::startRoutine
// runs it at once up to its first wait, then the frame loop resumes it.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle release() { return std::exchange(handle_, {}); }

  private:
    Handle handle_;
};

namespace routine_detail {
std::uint64_t currentFrame();
double scaledNow();
double realNow();
}  // namespace routine_detail

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        wait.suspendedFrame = routine_detail::currentFrame();
        h.promise().wait = std::move(wait);
    }
    void await_resume() const noexcept {}
};

// co_await waitSeconds(1.5): scaled game time (held while the time scale is 0).
inline WaitAwaiter waitSeconds(double s) {
    return {RoutineWait{RoutineWait::Kind::ScaledUntil, routine_detail::scaledNow() + s, {}, 0}};
}
// co_await waitRealSeconds(2): real time, unaffected by the time scale.
inline WaitAwaiter waitRealSeconds(double s) {
    return {RoutineWait{RoutineWait::Kind::RealUntil, routine_detail::realNow() + s, {}, 0}};
}
// co_await nextFrame(): resumes in the next frame's routine step.
inline WaitAwaiter nextFrame() { return {RoutineWait{RoutineWait::Kind::NextFrame, 0.0, {}, 0}}; }
// co_await waitUntil(pred): resumes in the first frame step where pred() is true.
inline WaitAwaiter waitUntil(std::function<bool()> pred) {
    return {RoutineWait{RoutineWait::Kind::Condition, 0.0, std::move(pred), 0}};
}

}  // namespace engine
