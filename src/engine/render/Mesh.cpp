/*
 * Rebuilds smooth vertex normals by summing the face normals around each vertex.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::recomputeNormals() {
    normals.assign(positions.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Left unnormalised, its length is twice the triangle's area, so larger faces weigh more
        // in the sum.
        const glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (auto& n : normals) {
        const float l = glm::length(n);
        n = l > 1e-12f ? n / l : glm::vec3(0, 1, 0);
    }
    ++version;
}

}  // namespace engine
