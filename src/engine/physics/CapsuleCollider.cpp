#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setAxis(Axis axis) {
    axis_ = axis;
    shapeChanged();
}

// The radius scales with the larger of the two axes across the capsule.
float CapsuleCollider::innerRadius(const glm::vec3& scale) const {
    const int a = axisIndex();
    return radius_ * std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(const glm::vec3& scale) const {
    const float r = innerRadius(scale);
    // A capsule shorter than its two caps is a sphere.
    const float cylinder = std::max(0.0f, height_ * scale[axisIndex()] - 2.0f * r);
    switch (axis_) {
        case Axis::X: return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case Axis::Z: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        case Axis::Y: break;
    }
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

}  // namespace engine
