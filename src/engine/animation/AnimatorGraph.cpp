/*
 * Stores the graph's parts in vectors and hands out their positions as indices, with maps from
 * name to index beside them. States and transitions refer to one another by index, and each
 * addition of either rebuilds the per-state lists that transitionsFrom() returns. Those lists hold
 * pointers into the transition storage, so they should be fetched again after the graph changes.
 */
#include "engine/animation/AnimatorGraph.h"

#include <algorithm>

namespace engine {

int AnimatorGraph::find(const std::unordered_map<std::string, int>& map, std::string_view name) {
    auto it = map.find(std::string(name));
    return it == map.end() ? -1 : it->second;
}

int AnimatorGraph::addParameter(Parameter p) {
    const int index = static_cast<int>(parameters_.size());
    // The name is used before p is moved from. A repeated name would redirect the lookup to the
    // newer entry.
    parameterIndex_[p.name] = index;
    parameters_.push_back(std::move(p));
    return index;
}

int AnimatorGraph::addClip(AnimationClip clip) {
    const int index = static_cast<int>(clips_.size());
    clipIndex_[clip.name] = index;
    clips_.push_back(std::move(clip));
    return index;
}

int AnimatorGraph::addState(State s) {
    const int index = static_cast<int>(states_.size());
    // Blending searches for neighbouring thresholds and needs them ascending; equal ones keep
    // their given order.
    if (s.blend == BlendKind::Linear1D)
        std::stable_sort(s.motions.begin(), s.motions.end(),
                         [](const Motion& a, const Motion& b) { return a.at.x < b.at.x; });
    stateIndex_[s.name] = index;
    states_.push_back(std::move(s));
    rebuildTransitionLists();
    return index;
}

void AnimatorGraph::addTransition(Transition t) {
    transitions_.push_back(std::move(t));
    rebuildTransitionLists();
}

int AnimatorGraph::boneIndex(const std::string& name) {
    auto it = boneIndex_.find(name);
    if (it != boneIndex_.end()) return it->second;
    const int index = static_cast<int>(bones_.size());
    boneIndex_.emplace(name, index);
    bones_.push_back(name);
    return index;
}

const std::vector<const AnimatorGraph::Transition*>& AnimatorGraph::transitionsFrom(int state) const {
    static const std::vector<const Transition*> none;
    if (state < 0 || static_cast<std::size_t>(state) >= outgoing_.size()) return none;
    return outgoing_[static_cast<std::size_t>(state)];
}

void AnimatorGraph::rebuildTransitionLists() {
    // Pointers into transitions_ are rebuilt after every change, so growth never leaves them dangling.
    outgoing_.assign(states_.size(), {});
    for (std::size_t s = 0; s < states_.size(); ++s) {
        // A transition from any state to state 2 enters the lists of 0 and 1 but not of 2. An
        // explicit transition from 2 to itself is kept by the second pass.
        for (const Transition& t : transitions_)
            if (t.from == kAnyState && t.to != static_cast<int>(s)) outgoing_[s].push_back(&t);
        for (const Transition& t : transitions_)
            if (t.from == static_cast<int>(s)) outgoing_[s].push_back(&t);
    }
}

}  // namespace engine
