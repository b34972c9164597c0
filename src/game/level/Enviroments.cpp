/*
 * Instantiates the chosen environment's template, if it has one, and returns its pitch material.
 */
#include "game/level/Enviroments.h"

#include <stdexcept>

#include "engine/core/Runtime.h"

namespace velmora {

engine::Material Enviroments::SetUpEnviroment(engine::Runtime& runtime, int index) const {
    // Negatives are rejected before the cast to size_t would turn them into huge indices.
    if (index < 0 || index >= static_cast<int>(enviromentData.size()))
        throw std::out_of_range("no environment " + std::to_string(index));
    const EnviromentData& data = enviromentData[static_cast<std::size_t>(index)];
    if (data.enviroment) data.enviroment.instantiate(runtime);
    return data.pitchMaterial;
}

}  // namespace velmora
