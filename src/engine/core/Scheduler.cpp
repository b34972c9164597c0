/*
 * Runs coroutines and delayed calls by name on behalf of components. start runs a routine up to
 * its first suspension at once; step then resumes those whose wait is over and afterwards makes
 * the delayed calls that are due. A stopped routine leaves an empty entry, which sweep removes
 * only outside the stepping loop so that its indexes hold. One that is still on the call stack is
 * merely marked, and resume frees it when control comes back.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"

namespace engine {

namespace routine_detail {
// These three fall back to zero, so they can be asked without a current runtime, where
// Runtime::current would throw.
std::uint64_t currentFrame() { return Runtime::hasCurrent() ? Runtime::current().time().frame : 0; }
double scaledNow() { return Runtime::hasCurrent() ? Runtime::current().time().time : 0.0; }
double realNow() { return Runtime::hasCurrent() ? Runtime::current().time().realTime : 0.0; }
}  // namespace routine_detail

namespace {
// Absorbs rounding in summed times: a wait until 1.0 is over at 0.99999995.
constexpr double kEpsilon = 1e-7;
// Every routine on the call stack, innermost last: a routine can start another that stops it,
// and a frame that is still executing must never be freed.
std::vector<RoutineId> g_running;

bool isRunning(RoutineId id) { return std::find(g_running.begin(), g_running.end(), id) != g_running.end(); }

// Must run before the coroutine is destroyed, as the stored exception lives in its promise.
// Rethrowing is how its message is read; the error ends in the log and does not reach the frame
// loop.
void reportFailure(Routine::Handle h) {
    if (!h.promise().error) return;
    try {
        std::rethrow_exception(h.promise().error);
    } catch (const std::exception& e) {
        Log::error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::error("Routine failed with an unknown error");
    }
}
}  // namespace

Scheduler::~Scheduler() { clear(); }

// Frees the frames without asking isRunning, so it must not be called from inside a routine.
void Scheduler::clear() {
    for (auto& e : routines_)
        if (e.coroutine) e.coroutine.destroy();
    routines_.clear();
    invokes_.clear();
}

RoutineId Scheduler::start(Component& owner, Routine routine, const Time&) {
    Routine::Handle h = routine.release();
    if (!h) return 0;
    const RoutineId id = nextId_++;
    routines_.push_back(RoutineEntry{id, Handle<Component>(&owner), h, false});
    resume(routines_.back());
    // During a step the entries must keep their places; step sweeps when its loop ends.
    if (!stepping_) sweep();
    return id;
}

void Scheduler::resume(RoutineEntry& entry) {
    // `entry` may move while the coroutine runs (it can start routines), so keep what we need.
    const RoutineId id = entry.id;
    Routine::Handle h = entry.coroutine;
    g_running.push_back(id);
    h.resume();
    g_running.pop_back();
    auto it = std::find_if(routines_.begin(), routines_.end(), [id](const RoutineEntry& e) { return e.id == id; });
    if (it == routines_.end()) return;
    // A routine that stopped itself, directly or through another, was only marked by stop. It has
    // now suspended or finished, so its frame can be freed.
    if (h.done() || it->cancelled) {
        if (h.done()) reportFailure(h);
        h.destroy();
        it->coroutine = {};
    }
}

// Leaves the entry in the list, so stopAll can call this while walking routines_.
void Scheduler::stop(RoutineId id) {
    for (auto& e : routines_) {
        if (e.id != id || !e.coroutine) continue;
        e.cancelled = true;
        if (!isRunning(id)) {
            e.coroutine.destroy();
            e.coroutine = {};
        }
    }
}

void Scheduler::stopAll(const Component& owner) {
    for (auto& e : routines_)
        if (e.coroutine && e.owner.get() == &owner) stop(e.id);
}

std::size_t Scheduler::activeRoutines() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(),
                                                  [](const RoutineEntry& e) { return e.coroutine && !e.cancelled; }));
}

bool Scheduler::ready(const RoutineWait& w, const Time& time) const {
    // A routine that suspended in this frame waits for a later one, so one started from an onFrame
    // is not resumed again by the step that follows.
    if (time.frame <= w.suspendedFrame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::ScaledUntil: return time.time + kEpsilon >= w.until;
        case RoutineWait::Kind::RealUntil: return time.realTime + kEpsilon >= w.until;
        case RoutineWait::Kind::Condition: return !w.condition || w.condition();
    }
    return true;
}

void Scheduler::step(const Time& time) {
    stepping_ = true;
    // Routines started during the loop have already run their first part in start, so they are
    // left for the next step.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        RoutineEntry& e = routines_[i];
        if (!e.coroutine || e.cancelled) continue;
        Component* owner = e.owner.get();
        // An inactive entity ends its routines rather than pausing them. A component that is
        // merely disabled keeps its routines, as enabled_ is not looked at.
        if (!owner || !owner->entity().activeInHierarchy()) {
            stop(e.id);
            continue;
        }
        if (!ready(e.coroutine.promise().wait, time)) continue;
        resume(routines_[i]);
    }
    stepping_ = false;
    sweep();

    // Delayed calls due by now, earliest first; calls queued meanwhile wait for their time.
    std::vector<InvokeEntry> due;
    // Due calls are copied out and removed first, so the operations below may queue or cancel
    // calls without disturbing this walk.
    for (auto& inv : invokes_) {
        if (!inv.cancelled && inv.at <= time.time + kEpsilon) {
            due.push_back(inv);
            inv.cancelled = true;
        }
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const InvokeEntry& e) { return e.cancelled; }),
                   invokes_.end());
    // Calls due at the same moment run in the order they were queued; std::sort alone would not
    // promise that.
    std::sort(due.begin(), due.end(), [](const InvokeEntry& a, const InvokeEntry& b) {
        return a.at != b.at ? a.at < b.at : a.order < b.order;
    });
    for (auto& inv : due) {
        if (Component* owner = inv.owner.get()) owner->call(inv.operation);
    }
}

void Scheduler::sweep() {
    routines_.erase(
        std::remove_if(routines_.begin(), routines_.end(), [](const RoutineEntry& e) { return !e.coroutine; }),
        routines_.end());
}

void Scheduler::invoke(Component& owner, std::string operation, double at) {
    // Checked now, where the name is written, rather than seconds later when it falls due.
    if (!owner.requireOperation(operation, "Delayed call on '" + owner.entity().name() + "'")) return;
    // The time is absolute scaled time, as step compares it with time.time.
    invokes_.push_back(InvokeEntry{Handle<Component>(&owner), &owner, std::move(operation), at, nextOrder_++, false});
}

// An empty operation matches all of the owner's calls. Entries are only marked here; isInvoking
// ignores them and the next step erases them.
void Scheduler::cancelInvoke(const Component& owner, const std::string& operation) {
    for (auto& inv : invokes_)
        if (inv.ownerPtr == &owner && (operation.empty() || inv.operation == operation)) inv.cancelled = true;
}

bool Scheduler::isInvoking(const Component& owner, const std::string& operation) const {
    for (auto& inv : invokes_)
        if (!inv.cancelled && inv.ownerPtr == &owner && inv.owner.get() &&
            (operation.empty() || inv.operation == operation))
            return true;
    return false;
}

}  // namespace engine
