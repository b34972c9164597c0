#pragma once
#include <vector>

#include "game/level/EnviromentData.h"

namespace engine {
class Runtime;
}

namespace velmora {

// The environments around the pitch; the level builder uses entries 0 to 4.
class Enviroments {
  public:
    std::vector<EnviromentData> enviromentData;

    // Builds a copy of the environment at the world origin and returns its pitch material.
    engine::Material SetUpEnviroment(engine::Runtime& runtime, int index) const;
};

}  // namespace velmora
