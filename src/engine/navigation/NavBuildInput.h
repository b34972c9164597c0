#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/navigation/NavBuildSettings.h"

namespace engine {

// What a navigation mesh is baked from: a walkable triangle soup in world space, plus axis-aligned
// boxes whose footprint is cut out of the walkable area (agents walk around them).
struct NavBuildInput {
    struct Box {
        glm::vec3 center{0.0f};
        glm::vec3 halfExtents{0.5f};
    };

    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle; walkable faces are wound so (b - a) × (c - a) points up
    std::vector<Box> obstacles;
    NavBuildSettings settings;

    // A flat rectangle at height y spanning [min.x, max.x] × [min.y, max.y] on the ground (x, z).
    static NavBuildInput rectangle(const glm::vec2& min, const glm::vec2& max, float y = 0.0f);
    void addTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
    void addObstacle(const glm::vec3& center, const glm::vec3& halfExtents) {
        obstacles.push_back({center, halfExtents});
    }
};

}  // namespace engine
