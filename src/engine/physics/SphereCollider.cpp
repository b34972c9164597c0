#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

namespace engine {

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

// A sphere stays a sphere: the largest scale axis sets its radius.
float SphereCollider::innerRadius(const glm::vec3& scale) const {
    return radius_ * std::max(scale.x, std::max(scale.y, scale.z));
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(const glm::vec3& scale) const {
    return std::make_unique<btSphereShape>(innerRadius(scale));
}

}  // namespace engine
