/*
 * Converts a screen pixel to a world point in two ways, by a physics raycast against colliders or
 * by plain arithmetic against a level plane.
 */
#include "game/ball/ScreenRay.h"

#include <limits>

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Camera.h"

namespace velmora {

std::optional<ScreenHit> rayFromScreen(engine::Runtime& runtime, const engine::Camera& camera, glm::vec2 pixel) {
    auto* physics = runtime.module<engine::PhysicsModule>();
    if (!physics) return std::nullopt;
    const engine::Ray ray = camera.screenPointToRay(pixel, runtime.input().screenSize());
    const auto hit = physics->raycast(ray.origin, ray.direction, std::numeric_limits<float>::infinity());
    if (!hit) return std::nullopt;
    // A hit that carries no collider still counts and gets an empty tag.
    return ScreenHit{hit->point, hit->collider ? hit->collider->entity().tag() : std::string()};
}

std::optional<glm::vec3> groundFromScreen(const engine::Camera& camera, glm::vec2 pixel, glm::ivec2 screenSize,
                                          float groundY) {
    const engine::Ray ray = camera.screenPointToRay(pixel, screenSize);
    // Rejecting level and rising rays also keeps the division below away from zero.
    if (ray.direction.y > -1e-6f) return std::nullopt;
    // From height 10 with direction.y -0.5 and ground at 0, d is 20. It turns negative when the
    // ray starts below the plane.
    const float d = (groundY - ray.origin.y) / ray.direction.y;
    if (d < 0.0f) return std::nullopt;
    return ray.at(d);
}

}  // namespace velmora
