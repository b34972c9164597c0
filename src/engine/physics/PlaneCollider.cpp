#include "engine/physics/PlaneCollider.h"

#include <btBulletCollisionCommon.h>

namespace engine {

namespace {

// Bullet has no offset box shape; the slab hangs below the plane through a one-child compound.
class SlabShape : public btCompoundShape {
  public:
    SlabShape(const btVector3& halfExtents) : btCompoundShape(false, 1), box_(halfExtents) {
        addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, -halfExtents.y(), 0)), &box_);
    }

  private:
    btBoxShape box_;
};

}  // namespace

void PlaneCollider::setInfinite() {
    infinite_ = true;
    shapeChanged();
}

void PlaneCollider::setSize(const glm::vec2& size) {
    infinite_ = false;
    size_ = size;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> PlaneCollider::makeShape(const glm::vec3& scale) const {
    if (infinite_) return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0.0f);
    return std::make_unique<SlabShape>(
        btVector3(size_.x * scale.x * 0.5f, kSlabThickness * 0.5f, size_.y * scale.z * 0.5f));
}

}  // namespace engine
