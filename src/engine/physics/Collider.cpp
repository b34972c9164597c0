/*
 * Connects a collider to the physics module and builds its Bullet shapes. Setters store the new
 * value and go through shapeChanged, which has the module refresh the whole entity; while module_
 * is null they only store it, and the next buildShape uses the value.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/Runtime.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsModule.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (module_) module_->forget(*this);
}

void Collider::setTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    shapeChanged();
}

void Collider::setCenter(const glm::vec3& center) {
    center_ = center;
    shapeChanged();
}

void Collider::setMaterial(const PhysicsMaterial& material) {
    material_ = material;
    shapeChanged();
}

void Collider::shapeChanged() {
    if (module_) module_->refresh(entity());
}

void Collider::onEnable() {
    if (PhysicsModule* module = runtime().module<PhysicsModule>()) module->colliderEnabled(*this);
}

void Collider::onDisable() {
    if (module_) module_->colliderDisabled(*this);
}

void Collider::buildShape() {
    const glm::vec3 scale = glm::abs(transform().lossyScale());
    // The compound points at shape_ without owning it, so it must go before the assignment below
    // frees the old shape.
    offsetShape_.reset();
    shape_ = makeShape(scale);
    if (center_ != glm::vec3(0.0f)) {
        offsetShape_ = std::make_unique<btCompoundShape>(false, 1);
        offsetShape_->addChildShape(btTransform(btQuaternion::getIdentity(), bullet::toBt(center_ * scale)),
                                    shape_.get());
    }
}

btCollisionShape* Collider::bodyShape() const {
    return offsetShape_ ? static_cast<btCollisionShape*>(offsetShape_.get()) : shape_.get();
}

void Collider::staticPose(glm::vec3& position, glm::quat& rotation) const {
    const Transform& t = transform();
    position = t.position();
    rotation = t.rotation();
    // The offset is scaled first, then rotated: centre (1, 0, 0) at scale 2, turned 90 degrees
    // about Y, adds (0, 0, -2).
    if (center_ != glm::vec3(0.0f)) position += rotation * (center_ * glm::abs(t.lossyScale()));
}

}  // namespace engine
