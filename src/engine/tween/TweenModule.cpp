/*
 * Steps the running tweens once per late frame and owns them until they have finished. While step
 * runs, new tweens wait in pending_ and killed ones stay in active_, merely marked; both lists are
 * settled after the loop. Killing with completion runs callbacks that may add tweens, so the kill
 * functions walk copies of the lists.
 */
#include "engine/tween/TweenModule.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"

namespace engine {

TweenModule& TweenModule::of(Runtime& runtime) {
    if (auto* m = runtime.module<TweenModule>()) return *m;
    return runtime.addModule<TweenModule>();
}

void TweenModule::onLateFrame(Runtime& runtime, double dt) { step(dt, runtime.time().realDelta); }

void TweenModule::step(double scaledDt, double realDt) {
    stepping_ = true;
    // Index loop: callbacks may kill tweens (which only marks them) or add new ones (to pending_).
    for (std::size_t i = 0; i < active_.size(); ++i) {
        // The copy keeps the tween alive through its own callbacks, even if one takes it off the
        // list.
        auto t = active_[i];
        t->advance(t->realTime() ? realDt : scaledDt);
    }
    stepping_ = false;
    active_.erase(std::remove_if(active_.begin(), active_.end(), [](const auto& t) { return t->finished(); }),
                  active_.end());
    for (auto& t : pending_)
        if (!t->finished()) active_.push_back(std::move(t));
    pending_.clear();
}

// The reference is good while the module holds the tween, which ends with the step that finds it
// finished; keep its handle() for longer.
Tween& TweenModule::add(std::shared_ptr<Tween> tween) {
    Tween& ref = *tween;
    (stepping_ ? pending_ : active_).push_back(std::move(tween));
    return ref;
}

std::shared_ptr<Tween> TweenModule::adopt(Tween& tween) {
    for (auto* list : {&active_, &pending_}) {
        auto it = std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.get() == &tween; });
        if (it != list->end()) {
            // Copied before the erase, which could otherwise drop the last owner.
            auto owned = *it;
            list->erase(it);
            return owned;
        }
    }
    return tween.shared_from_this();  // made outside the module: share it
}

int TweenModule::kill(const Object& target, bool complete) {
    int n = 0;
    for (auto* list : {&active_, &pending_}) {
        const auto snapshot = *list;
        for (const auto& t : snapshot)
            if (!t->finished() && t->affects(target)) {
                t->kill(complete);
                ++n;
            }
    }
    return n;
}

void TweenModule::killAll(bool complete) {
    for (auto* list : {&active_, &pending_}) {
        const auto snapshot = *list;
        for (const auto& t : snapshot) t->kill(complete);
    }
}

// Killed tweens stay listed until the next step, so they are left out; paused ones count.
std::size_t TweenModule::playingCount() const {
    std::size_t n = 0;
    for (auto* list : {&active_, &pending_})
        n += static_cast<std::size_t>(
            std::count_if(list->begin(), list->end(), [](const auto& t) { return !t->finished(); }));
    return n;
}

}  // namespace engine
