/*
 * Builds left-handed view and projection matrices from the entity's transform and the lens fields,
 * and maps between world points and pixels counted from the top-left. Nothing is cached, so
 * changes to the transform or fields show in the next call. Going from screen to world uses the
 * view angle directly instead of inverting a matrix, and picking rays are built on that.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Runtime.h"

namespace engine {

glm::mat4 Camera::view() const {
    const Transform& t = transform();
    const glm::vec3 eye = t.position();
    return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

glm::mat4 Camera::projection(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::mat4 Camera::viewProjection(glm::ivec2 screen) const {
    const float aspect = screen.y > 0 ? static_cast<float>(screen.x) / static_cast<float>(screen.y) : 1.0f;
    return projection(aspect) * view();
}

Ray Camera::screenPointToRay(glm::vec2 pixel, glm::ivec2 screen) const {
    // The ray starts on the near plane, not at the eye, so nothing closer than nearClip can be
    // hit.
    const glm::vec3 nearPoint = screenToWorldPoint({pixel, nearClip}, screen);
    const glm::vec3 farPoint = screenToWorldPoint({pixel, farClip}, screen);
    return Ray{nearPoint, glm::normalize(farPoint - nearPoint)};
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world, glm::ivec2 screen) const {
    const glm::vec4 clip = viewProjection(screen) * glm::vec4(world, 1.0f);
    const float depthAlong = glm::dot(world - transform().position(), transform().forward());
    // A point level with the camera has w near 0 and no pixel position; a point behind still gets
    // a mirrored pixel, so callers must check that z is positive.
    if (std::abs(clip.w) < 1e-6f) return {0.0f, 0.0f, depthAlong};
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(screen.x), (0.5f - ndc.y * 0.5f) * static_cast<float>(screen.y),
            depthAlong};
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& p, glm::ivec2 screen) const {
    const float aspect = screen.y > 0 ? static_cast<float>(screen.x) / static_cast<float>(screen.y) : 1.0f;
    const float ndcX = screen.x > 0 ? p.x / static_cast<float>(screen.x) * 2.0f - 1.0f : 0.0f;
    const float ndcY = screen.y > 0 ? 1.0f - p.y / static_cast<float>(screen.y) * 2.0f : 0.0f;
    const float halfH = std::tan(glm::radians(fieldOfView) * 0.5f);
    // With 60 degrees and an 800x600 screen, pixel (400, 0) at depth 10 gives ndc (0, 1), halfH
    // 0.577 and local (0, 5.77, 10).
    const glm::vec3 local(ndcX * halfH * aspect * p.z, ndcY * halfH * p.z, p.z);
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Camera* Camera::main() {
    if (!Runtime::hasCurrent()) return nullptr;
    Camera* best = nullptr;
    for (Camera* c : Runtime::current().findAll<Camera>()) {
        if (!c->isActiveAndEnabled() || !c->entity().compareTag("MainCamera")) continue;
        // The strict comparison keeps the first camera found when depths are equal.
        if (!best || c->depth < best->depth) best = c;
    }
    return best;
}

}  // namespace engine
