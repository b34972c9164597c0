#pragma once
#include "engine/core/Entity.h"
#include "game/data/LevelLayout.h"
#include "scenes/level/LevelContext.h"

namespace velmora {

// Builds one mate under the level root. Children, in order: [0] the aim pivot (its forward is
// where the mate faces), [1] the camera pivot, then the foot and head sockets. The body collider
// is tagged "Player" on the mates' layer.
engine::Entity& buildMate(engine::Runtime& runtime, engine::Entity& levelRoot, const MateLayout& layout, int index,
                          bool carrier, const LevelContext& context);

// The socket where a mate parks the ball at its feet.
engine::Entity* footSocketOf(engine::Entity& mate);

}  // namespace velmora
