#include "engine/replay/ReplayStore.h"

#include <algorithm>

namespace engine {

ReplayStore::ObjectState ReplayStore::capture(const Entity& e) {
    const Transform& t = e.transform();
    return ObjectState{t.position(),
                       t.rotation(),
                       t.localScale(),
                       e.activeSelf(),
                       t.localPosition(),
                       t.localRotation(),
                       Handle<Entity>(e.parent())};
}

void ReplayStore::apply(Entity& e, const ObjectState& s) {
    Transform& t = e.transform();
    if (e.parent() && s.parent.get() == e.parent()) {
        t.setLocalPosition(s.localPosition);
        t.setLocalRotation(s.localRotation);
    } else {
        t.setPosition(s.position);
        t.setRotation(s.rotation);
    }
    t.setLocalScale(s.scale);
    if (e.activeSelf() != s.active) e.setActive(s.active);
}

void ReplayStore::clear() {
    targets_.clear();
    times_.clear();
    states_.clear();
}

void ReplayStore::setTargets(std::vector<Handle<Entity>> targets) {
    clear();
    targets_ = std::move(targets);
}

void ReplayStore::record(double time) {
    const std::size_t n = targets_.size();
    const std::size_t previous = states_.size();
    states_.resize(previous + n);
    for (std::size_t i = 0; i < n; ++i) {
        if (const Entity* e = targets_[i].get())
            states_[previous + i] = capture(*e);
        else if (previous >= n)
            states_[previous + i] = states_[previous - n + i];
    }
    times_.push_back(time);
}

ReplayStore::ObjectState ReplayStore::sample(double time, std::size_t target) const {
    const std::size_t n = targets_.size();
    const std::size_t hi =
        static_cast<std::size_t>(std::upper_bound(times_.begin(), times_.end(), time) - times_.begin());
    if (hi == 0) return states_[target];
    if (hi == times_.size()) return states_[(hi - 1) * n + target];
    const ObjectState& a = states_[(hi - 1) * n + target];
    const ObjectState& b = states_[hi * n + target];
    const double span = times_[hi] - times_[hi - 1];
    const float f = span > 0.0 ? static_cast<float>((time - times_[hi - 1]) / span) : 1.0f;
    const bool sameParent = a.parent == b.parent;
    return ObjectState{glm::mix(a.position, b.position, f),
                       glm::slerp(a.rotation, b.rotation, f),
                       glm::mix(a.scale, b.scale, f),
                       a.active,
                       sameParent ? glm::mix(a.localPosition, b.localPosition, f) : a.localPosition,
                       sameParent ? glm::slerp(a.localRotation, b.localRotation, f) : a.localRotation,
                       a.parent};
}

}  // namespace engine
