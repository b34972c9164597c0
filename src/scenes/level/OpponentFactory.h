#pragma once
#include "engine/core/Entity.h"
#include "game/data/LevelLayout.h"
#include "scenes/level/LevelContext.h"

namespace velmora {

// Builds one defender under the level root, on the defenders' layer. `marked` is the mate a
// marking defender follows (null otherwise).
engine::Entity& buildDefender(engine::Runtime& runtime, engine::Entity& levelRoot, const DefenderLayout& layout,
                              int index, engine::Entity* marked, const LevelContext& context);

// Builds the goalkeeper under the level root.
engine::Entity& buildKeeper(engine::Runtime& runtime, engine::Entity& levelRoot, const KeeperLayout& layout,
                            const LevelContext& context);

}  // namespace velmora
