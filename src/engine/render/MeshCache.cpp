/*
 * Keeps one set of GL buffers per mesh address and refills it when the mesh's version moves on or
 * the address now belongs to another mesh. Lookups go through get, which hands stale or new
 * entries to upload. Entries hold their mesh weakly, so the cache keeps no mesh alive, and the
 * buffers of a dead one stay allocated until prune or the destructor releases them.
 */
#include "engine/render/MeshCache.h"

#include <epoxy/gl.h>
#include <vector>

namespace engine {

MeshCache::~MeshCache() {
    for (auto& [mesh, gpu] : entries_) release(gpu);
}

const MeshCache::Gpu& MeshCache::get(const std::shared_ptr<Mesh>& mesh) {
    auto [it, inserted] = entries_.try_emplace(mesh.get());
    Gpu& gpu = it->second;
    // A freed mesh's address can come back for a new one: the weak pointer tells them apart.
    const bool stale = !inserted && gpu.source.lock() != mesh;
    // A new entry and an untouched mesh both have version 0, so the version test alone would skip
    // the first upload.
    if (inserted || stale || gpu.version != mesh->version) {
        gpu.source = mesh;
        upload(gpu, *mesh);
    }
    return gpu;
}

void MeshCache::prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            // Gpu has no destructor of its own, so the GL names must be deleted before the entry
            // that holds them is erased.
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void MeshCache::upload(Gpu& gpu, const Mesh& mesh) {
    if (!gpu.vertexArray) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    // Interleaved position, normal, uv; missing normals or uvs read as up and zero.
    std::vector<float> data;
    data.reserve(mesh.positions.size() * 8);
    glm::vec3 lo(0.0f), hi(0.0f);
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const glm::vec3 p = mesh.positions[i];
        const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
        // The first vertex seeds both corners; starting from zero would stretch the bounds of an
        // off-centre mesh to the origin.
        lo = i ? glm::min(lo, p) : p;
        hi = i ? glm::max(hi, p) : p;
    }
    gpu.centre = (lo + hi) * 0.5f;
    // Half the box's diagonal reaches its corners: a 2 × 2 × 2 box gives about 1.73.
    gpu.radius = glm::length(hi - lo) * 0.5f;
    // Indices past the vertex array would read outside the buffer: such a mesh draws nothing.
    bool indicesValid = true;
    for (std::uint32_t index : mesh.indices) indicesValid = indicesValid && index < mesh.positions.size();
    // Rounds down to whole triangles: 8 indices draw as 6.
    gpu.indexCount = indicesValid ? static_cast<int>(mesh.indices.size() / 3 * 3) : 0;
    gpu.version = mesh.version;
    gpu.serial = ++uploads_;

    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_DYNAMIC_DRAW);
    // The vertex array records this binding, so it has to be made while that array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_DYNAMIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glBindVertexArray(0);
}

void MeshCache::release(Gpu& gpu) {
    if (!gpu.vertexArray) return;
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    gpu.vertexArray = gpu.vertexBuffer = gpu.indexBuffer = 0;
}

}  // namespace engine
