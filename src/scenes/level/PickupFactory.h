#pragma once
#include "engine/core/Entity.h"
#include "game/data/LevelLayout.h"
#include "scenes/level/LevelContext.h"

namespace velmora {

// The level's coins, placed keys and key spawner, under the level root.
void buildPickups(engine::Runtime& runtime, engine::Entity& levelRoot, const LevelLayout& layout,
                  const LevelContext& context);

}  // namespace velmora
