#pragma once
#include <memory>

#include "scenes/level/LevelContext.h"

namespace velmora {

// The game scene's cameras: the main camera (tagged "MainCamera") and whatever directs it.
engine::Entity& buildCameraRig(engine::Runtime& runtime, std::shared_ptr<LevelContext> context);

}  // namespace velmora
