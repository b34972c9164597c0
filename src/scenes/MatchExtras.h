#pragma once
#include <memory>

#include "scenes/level/LevelContext.h"

namespace velmora {

// The game scene's match services around the ball: sound, the goal replay and the ball's spin.
void buildMatchExtras(engine::Runtime& runtime, std::shared_ptr<LevelContext> context);

}  // namespace velmora
