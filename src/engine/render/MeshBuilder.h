#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

// Procedural primitives. Every mesh is centred on its origin unless said otherwise, has unit
// normals pointing outwards, and winds its triangles so that cross(b - a, c - a) points the way
// the normal does (the view culls by that rule).
class MeshBuilder {
  public:
    // A flat rectangle in the xz plane facing +y; size.x along x, size.y along z.
    // uv (0,0) at (-x, -z), (1,1) at (+x, +z).
    static std::shared_ptr<Mesh> plane(glm::vec2 size, glm::ivec2 segments = {1, 1});
    // A rectangle in the xy plane facing -z (towards a camera that looks along +z).
    static std::shared_ptr<Mesh> quad(glm::vec2 size);
    static std::shared_ptr<Mesh> box(glm::vec3 size);
    static std::shared_ptr<Mesh> sphere(float radius, int slices = 32, int stacks = 16);
    // Along y; height is the full height including the two half-sphere caps.
    static std::shared_ptr<Mesh> capsule(float radius, float height, int slices = 24, int capStacks = 8);
    // Along y, centred; caps close both ends.
    static std::shared_ptr<Mesh> cylinder(float radius, float height, int slices = 24, bool caps = true);
    // A grid of (cells.x + 1) × (cells.y + 1) vertices in the xy plane facing -z, row by row from
    // the bottom-left corner; vertex (column i, row j) is at index j * (cells.x + 1) + i. Meant to
    // be moved vertex by vertex (cloth), so draw it double-sided.
    static std::shared_ptr<Mesh> grid(glm::ivec2 cells, glm::vec2 size);

    // Appends `part` moved by `transform` (normals follow) to `into`.
    static void append(Mesh& into, const Mesh& part, const glm::mat4& transform);
    // A cylinder from a to b, for frames built of bars.
    static void appendBar(Mesh& into, const glm::vec3& a, const glm::vec3& b, float radius, int slices = 16);
};

}  // namespace engine
