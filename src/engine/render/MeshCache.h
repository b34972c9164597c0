#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace engine {

// GPU copies of the meshes the view draws, uploaded on first use and again whenever a mesh's
// version changes. Needs a current GL context for its whole life.
class MeshCache {
  public:
    struct Gpu {
        std::uint32_t vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
        int indexCount = 0;
        std::uint64_t version = 0;
        // Which upload the buffers hold, unique over every mesh this cache ever uploaded: two
        // equal serials are the same vertices, even where a freed mesh's address came back.
        std::uint64_t serial = 0;
        glm::vec3 centre{0.0f};  // of the local bounds, for sorting see-through meshes
        float radius = 0.0f;     // of a sphere about the centre holding every vertex, for culling
        std::weak_ptr<Mesh> source;
    };

    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    const Gpu& get(const std::shared_ptr<Mesh>& mesh);
    // Frees the copies of meshes nobody holds any more.
    void prune();
    std::size_t size() const { return entries_.size(); }

  private:
    void upload(Gpu& gpu, const Mesh& mesh);
    static void release(Gpu& gpu);

    std::unordered_map<const Mesh*, Gpu> entries_;
    std::uint64_t uploads_ = 0;
};

}  // namespace engine
