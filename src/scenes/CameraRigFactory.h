#pragma once
#include <memory>

#include "engine/core/Prefab.h"
#include "scenes/level/LevelContext.h"

namespace velmora {

// The game scene's cameras: the main camera (tagged "MainCamera") and whatever directs it.
// A burst of paper that keeps falling for a few seconds.
engine::Prefab confettiTemplate();

engine::Entity& buildCameraRig(engine::Runtime& runtime, std::shared_ptr<LevelContext> context);

}  // namespace velmora
