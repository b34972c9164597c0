#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/core/Entity.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {

// A child entity that draws one mesh in one colour, at a local position and rotation.
engine::MeshRenderer& meshPart(engine::Runtime& rt, engine::Entity& parent, const std::string& name,
                               std::shared_ptr<engine::Mesh> mesh, const glm::vec3& at, const glm::vec4& colour,
                               const glm::vec3& eulerDegrees = glm::vec3(0.0f));

}  // namespace velmora
