#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace engine {
class Camera;
class Runtime;
}  // namespace engine

namespace velmora {

// What a ray from a camera through a screen point hits first, against every collider.
struct ScreenHit {
    glm::vec3 point{0.0f};
    std::string tag;
};

std::optional<ScreenHit> rayFromScreen(engine::Runtime& runtime, const engine::Camera& camera, glm::vec2 pixel);

// Where a ray from a camera through a screen point meets the level ground plane at height
// groundY, passing through anything standing on it; none when the ray does not go down to it.
std::optional<glm::vec3> groundFromScreen(const engine::Camera& camera, glm::vec2 pixel, glm::ivec2 screenSize,
                                          float groundY);

}  // namespace velmora
