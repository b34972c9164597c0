#pragma once
#include "engine/core/Prefab.h"
#include "engine/render/Material.h"

namespace velmora {

// One environment: the surroundings' template and the pitch material that goes with it.
struct EnviromentData {
    engine::Prefab enviroment;
    engine::Material pitchMaterial;
};

}  // namespace velmora
