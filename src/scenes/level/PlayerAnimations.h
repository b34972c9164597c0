#pragma once
#include <memory>

#include "engine/animation/AnimatorGraph.h"

namespace velmora {

// The players' state machines from assets/animation/, read once per process and shared by every
// player. A missing or broken file, or one whose states or parameters play could not reach, stops
// the game with a message naming the file and the field.
std::shared_ptr<const engine::AnimatorGraph> fieldPlayerAnimations();
std::shared_ptr<const engine::AnimatorGraph> goalkeeperAnimations();

}  // namespace velmora
