#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Draws a mesh with a material at its entity's transform.
class MeshRenderer : public Component {
  public:
    std::shared_ptr<Mesh> mesh;
    Material material;
    bool castShadows = true;
    bool receiveShadows = true;
};

}  // namespace engine
