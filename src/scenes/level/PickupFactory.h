#pragma once
#include "engine/core/Entity.h"
#include "game/data/LevelLayout.h"
#include "scenes/level/LevelContext.h"

namespace velmora {

// The level's coins, placed keys, key spawner and goal net, under the level root.
void buildPickups(engine::Runtime& runtime, engine::Entity& levelRoot, const LevelLayout& layout,
                  const LevelContext& context);
void buildGoalNet(engine::Runtime& runtime, engine::Entity& levelRoot, const LevelContext& context);

}  // namespace velmora
