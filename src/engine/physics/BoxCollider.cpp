#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletMath.h"

namespace engine {

void BoxCollider::setSize(const glm::vec3& size) {
    size_ = size;
    shapeChanged();
}

float BoxCollider::innerRadius(const glm::vec3& scale) const {
    const glm::vec3 half = size_ * scale * 0.5f;
    return std::min(half.x, std::min(half.y, half.z));
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(const glm::vec3& scale) const {
    // Bullet keeps a collision margin inside box shapes, so the outer size is exact.
    return std::make_unique<btBoxShape>(bullet::toBt(size_ * scale * 0.5f));
}

}  // namespace engine
