#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Triangle mesh in the entity's local space. Bump `version` after changing it so the view
// re-uploads it (cloth does this every step).
struct Mesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    std::uint64_t version = 0;
    void recomputeNormals();
};

struct Material {
    std::string name;
    glm::vec4 color{1.0f};
    glm::vec4 secondaryColor{1.0f};  // stripes, checks and other procedural patterns
    // "" plain, or a procedural pattern the view knows: "stripes" (bands along local x),
    // "hoops" (bands along local y), "checker" (local x and z), "football" (patches on a
    // sphere), "net" (threads along the uv grid, holes between).
    std::string pattern;
    float patternScale = 1.0f;  // band or check width in local units; for "net", cells per uv unit
    bool unlit = false;
    bool transparent = false;
    bool doubleSided = false;
};

// Draws a mesh with a material at its entity's transform.
class MeshRenderer : public Component {
  public:
    std::shared_ptr<Mesh> mesh;
    Material material;
    bool castShadows = true;
    bool receiveShadows = true;
};

}  // namespace engine
