#pragma once
#include <memory>

#include "engine/animation/AnimatorGraph.h"

namespace velmora {

// The players' state machines from assets/animation/, read once per process and shared by every
// player. A file that is not there yet gives null (the players then stand in their rest pose); a
// broken file stops the game with the loader's message.
std::shared_ptr<const engine::AnimatorGraph> fieldPlayerAnimations();
std::shared_ptr<const engine::AnimatorGraph> goalkeeperAnimations();

}  // namespace velmora
