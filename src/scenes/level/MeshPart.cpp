/*
 * Creates a child entity, poses it relative to its parent and gives it a renderer, which is
 * returned so a caller can adjust the mesh or material further.
 */
#include "scenes/level/MeshPart.h"

#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {

engine::MeshRenderer& meshPart(engine::Runtime& rt, engine::Entity& parent, const std::string& name,
                               std::shared_ptr<engine::Mesh> mesh, const glm::vec3& at, const glm::vec4& colour,
                               const glm::vec3& eulerDegrees) {
    engine::Entity& e = rt.create(name, &parent);
    e.transform().setLocalPosition(at);
    e.transform().setLocalEulerAngles(eulerDegrees);
    auto& r = e.add<engine::MeshRenderer>();
    // The by-value parameter is not needed again, so its reference is moved on.
    r.mesh = std::move(mesh);
    r.material.color = colour;
    return r;
}

}  // namespace velmora
