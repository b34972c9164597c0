#pragma once
#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/MeshCache.h"

namespace engine {

// The frame's draws gathered into instanced draw calls: one per mesh and drawing state, carrying
// each draw's matrix and colours as per-instance data. A software rasteriser pays about as much
// for a draw call and its uniforms as for a few thousand vertices, and a player is a dozen parts.
class InstanceBatches {
  public:
    // What the vertex shader reads per instance (attribute locations 3 to 8).
    struct Instance {
        glm::mat4 model{1.0f};
        glm::vec4 color{1.0f};
        glm::vec4 secondaryColor{1.0f};
    };
    // Draws share a call only when all of this matches.
    struct Key {
        const MeshCache::Gpu* mesh = nullptr;
        int pattern = 0;
        float patternScale = 1.0f;
        int overlay = 0;
        bool unlit = false, doubleSided = false, receiveShadows = true;
        bool operator==(const Key&) const = default;
    };
    struct Batch {
        Key key;
        std::size_t first = 0, count = 0;  // in instances()
    };

    void clear();
    // Joins the batch of an equal key already added, or starts one after the last. A draw added
    // `alone` starts its own batch whatever its key, so see-through surfaces keep their order.
    void add(const Key& key, const Instance& instance, bool alone = false);
    // Lays the instances out batch by batch; call after the last add and before reading.
    void finish();

    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<Instance>& instances() const { return instances_; }

  private:
    struct Pending {
        std::size_t batch;
        Instance instance;
    };
    std::vector<Batch> batches_;
    std::vector<bool> joinable_;  // false for a lone draw's batch
    std::vector<Pending> pending_;
    std::vector<Instance> instances_;
};

}  // namespace engine
