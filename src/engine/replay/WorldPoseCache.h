#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/Entity.h"

namespace engine {

// World poses of a recording's objects, kept from one snapshot to the next. An animated skeleton
// asks for every bone, and each bone's own walk up the parent chain would redo all the bones
// above it; here each object is worked out once a round, from its parent's cached pose, and only
// when its local pose, its parent or anything above it changed since the last round. The figures
// are computed the same way the transform computes them, so they come out identical.
class WorldPoseCache {
  public:
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    // Starts a round: every object is checked once more, on first use.
    void nextRound() { ++round_; }
    void clear() {
        nodes_.clear();
        slots_.clear();
    }
    Pose pose(const Entity& e);
    // The same, for a caller that asks for the same objects in the same order every round: `slot`
    // (its own index for the object) remembers the entry, so the lookup is paid once, not per round.
    Pose pose(const Entity& e, std::size_t slot);

  private:
    struct Node {
        glm::vec3 localPosition{0.0f};
        glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 localScale{1.0f};
        const Entity* parent = nullptr;
        // Worked out only when a child asks: most recorded bones have no recorded child.
        glm::mat4 toWorld{1.0f};
        bool toWorldKnown = false;
        Pose world;
        std::uint64_t checked = 0;  // the round it was last compared in
        std::uint64_t changed = 0;  // the round its world pose last moved
        // The entry of the parent last seen, so the walk up needs no lookup while it stays.
        const Entity* linkedParent = nullptr;
        Node* parentNode = nullptr;
    };
    Node& node(const Entity& e);
    Node& refresh(Node& n, const Entity& e, bool fresh);
    // The node's local-to-world matrix, from its parent's. Asked for only once the node is
    // refreshed this round, while its pose still matches the entity's.
    const glm::mat4& toWorld(Node& n, const Entity& e);

    struct Slot {
        const Entity* entity = nullptr;
        Node* node = nullptr;
    };
    std::unordered_map<const Entity*, Node> nodes_;  // references stay valid as it grows
    std::vector<Slot> slots_;
    std::uint64_t round_ = 1;
};

}  // namespace engine
