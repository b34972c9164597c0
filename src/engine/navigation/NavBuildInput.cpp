#include "engine/navigation/NavBuildInput.h"

namespace engine {

NavBuildInput NavBuildInput::rectangle(const glm::vec2& min, const glm::vec2& max, float y) {
    NavBuildInput input;
    const glm::vec3 a(min.x, y, min.y), b(max.x, y, min.y), c(max.x, y, max.y), d(min.x, y, max.y);
    // Wound so the face normal points up (+y); downward faces would not count as walkable.
    input.addTriangle(a, d, c);
    input.addTriangle(a, c, b);
    return input;
}

void NavBuildInput::addTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

}  // namespace engine
