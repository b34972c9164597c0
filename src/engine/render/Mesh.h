#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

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

}  // namespace engine
