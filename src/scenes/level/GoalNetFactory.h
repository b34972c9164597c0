#pragma once
#include "engine/core/Entity.h"
#include "scenes/level/LevelContext.h"

namespace velmora {

// The goal's cloth net with its NetScript, under the level root.
void buildGoalNet(engine::Runtime& runtime, engine::Entity& levelRoot, const LevelContext& context);

}  // namespace velmora
