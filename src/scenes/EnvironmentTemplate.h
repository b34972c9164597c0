#pragma once
#include "engine/core/Prefab.h"
#include "game/data/EnvironmentLook.h"

namespace velmora {

// The surroundings of the pitch for one environment: ground, stands with their crowd, props, and
// the sky and sunlight it sets on the scene's camera and light.
engine::Prefab makeEnvironmentTemplate(const EnvironmentLook& look);

}  // namespace velmora
