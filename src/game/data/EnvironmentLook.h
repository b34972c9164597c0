#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/render/Material.h"

namespace velmora {

// What an environment looks like around the pitch (assets/environments.json).
struct EnvironmentLook {
    std::string name;
    glm::vec4 sky{0.5f, 0.7f, 0.9f, 1.0f};
    glm::vec4 surround{0.3f, 0.5f, 0.3f, 1.0f};  // ground outside the pitch
    glm::vec4 stands{0.4f, 0.4f, 0.45f, 1.0f};
    glm::vec4 crowdA{0.8f, 0.2f, 0.2f, 1.0f};
    glm::vec4 crowdB{0.9f, 0.9f, 0.9f, 1.0f};
    glm::vec4 light{1.0f, 0.97f, 0.9f, 1.0f};
    float lightIntensity = 1.0f;
    std::string props;  // "stadium", "park", "beach", "snow", "night"
    engine::Material pitchMaterial;
};

}  // namespace velmora
