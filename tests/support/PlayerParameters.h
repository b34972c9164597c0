#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/animation/AnimatorGraph.h"
#include "scenes/level/PlayerAnimations.h"

namespace testing_support {

// The parameters of a shipped players' state machine on one still, looping clip. Components set
// and read the same parameters as in play, but no state changes and no clip event fires, so a
// rule test sees its own component's decisions and nothing the animations would add to them.
inline std::shared_ptr<const engine::AnimatorGraph> stillWithParametersOf(
    const std::shared_ptr<const engine::AnimatorGraph>& shipped, const std::string& file) {
    if (!shipped) throw std::runtime_error("no player animations in assets/animation/" + file);
    auto still = std::make_shared<engine::AnimatorGraph>();
    for (const auto& parameter : shipped->parameters()) still->addParameter(parameter);
    engine::AnimationClip idle;
    idle.name = "idle";
    idle.loop = true;
    const int clip = still->addClip(std::move(idle));
    engine::AnimatorGraph::State state;
    state.name = "Idle";
    state.loop = true;
    state.motions.push_back({clip, glm::vec2(0.0f)});
    still->setDefaultState(still->addState(std::move(state)));
    return still;
}

// Mates and defenders share the field player's state machine.
inline std::shared_ptr<const engine::AnimatorGraph> fieldPlayerParameters() {
    static const auto still = stillWithParametersOf(velmora::fieldPlayerAnimations(), "fieldplayer.json");
    return still;
}

inline std::shared_ptr<const engine::AnimatorGraph> goalkeeperParameters() {
    static const auto still = stillWithParametersOf(velmora::goalkeeperAnimations(), "goalkeeper.json");
    return still;
}

}  // namespace testing_support
