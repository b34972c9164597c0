/*
 * Connects a body's settings and motion to a Bullet rigid body. Setters keep their value in fields
 * and, while inWorld_ is set, hand it on to Bullet; a kinematic switch goes through the module
 * instead. Velocities are read from Bullet in the world and from the fields outside it, while
 * Force and Acceleration calls add to the pending sums. applySettings dereferences body_
 * unchecked, so the setters test inWorld_ before calling it.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Runtime.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsModule.h"

namespace engine {

using bullet::toBt;
using bullet::toGlm;

namespace {
// A continuous body sweeps a sphere a little smaller than itself, so rolling along the ground
// does not count as a hit, once it moves more than half its radius in a step.
constexpr float kSweptRadiusShare = 0.8f;
constexpr float kSweepThresholdShare = 0.5f;
}  // namespace

Rigidbody::Rigidbody() = default;

// Runs before body_ and motion_ are destroyed with the other members, so the module hears of it
// while the Bullet objects still exist.
Rigidbody::~Rigidbody() {
    if (module_) module_->forget(*this);
}

void Rigidbody::onEnable() {
    if (PhysicsModule* module = runtime().module<PhysicsModule>()) module->bodyEnabled(*this);
}

void Rigidbody::onDisable() {
    if (module_) module_->bodyDisabled(*this);
}

void Rigidbody::setMass(float mass) {
    // Kept above zero because addForce divides by the mass and Bullet takes a mass of 0 as
    // immovable: setMass(0) stores 1e-6.
    mass_ = std::max(mass, 1e-6f);
    if (inWorld_) applySettings();
}

void Rigidbody::setUseGravity(bool use) {
    useGravity_ = use;
    if (inWorld_) applySettings();
}

void Rigidbody::setKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    if (kinematic) {
        velocity_ = angularVelocity_ = glm::vec3(0.0f);
        pendingForce_ = pendingTorque_ = pendingAngularAcceleration_ = glm::vec3(0.0f);
    }
    // The broadphase group differs between kinematic and dynamic bodies: re-enter the world.
    if (module_) module_->refresh(entity());
}

void Rigidbody::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (freeze) setAngularVelocity(glm::vec3(0.0f));
    if (inWorld_) applySettings();
}

void Rigidbody::setContinuousCollision(bool on) {
    continuous_ = on;
    if (inWorld_) applySettings();
}

glm::vec3 Rigidbody::velocity() const { return inWorld_ ? toGlm(body_->getLinearVelocity()) : velocity_; }

glm::vec3 Rigidbody::angularVelocity() const {
    return inWorld_ ? toGlm(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setVelocity(const glm::vec3& v) {
    if (isKinematic_) return;
    velocity_ = v;
    if (inWorld_) {
        body_->setLinearVelocity(toBt(v));
        // Bullet does not integrate a sleeping body, so without waking it the new velocity would
        // have no effect.
        body_->activate(true);
    }
}

void Rigidbody::setAngularVelocity(const glm::vec3& w) {
    if (isKinematic_) return;
    angularVelocity_ = freezeRotation_ ? glm::vec3(0.0f) : w;
    if (inWorld_) {
        body_->setAngularVelocity(toBt(angularVelocity_));
        body_->activate(true);
    }
}

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force: pendingForce_ += force; break;
        // Uses the mass at the time of the call: an acceleration of 3 on a mass of 2 adds a force
        // of 6, which a later setMass leaves unchanged.
        case ForceMode::Acceleration: pendingForce_ += force * mass_; break;
        case ForceMode::Impulse: setVelocity(velocity() + force / mass_); break;
        case ForceMode::VelocityChange: setVelocity(velocity() + force); break;
    }
    if (inWorld_) body_->activate(true);
}

void Rigidbody::addTorque(const glm::vec3& torque, ForceMode mode) {
    if (isKinematic_ || freezeRotation_) return;
    switch (mode) {
        case ForceMode::Force: pendingTorque_ += torque; break;
        case ForceMode::Acceleration: pendingAngularAcceleration_ += torque; break;
        case ForceMode::Impulse:
            if (inWorld_)
                body_->applyTorqueImpulse(toBt(torque));
            else
                angularVelocity_ += torque / mass_;  // no inertia tensor outside the world
            break;
        case ForceMode::VelocityChange: setAngularVelocity(angularVelocity() + torque); break;
    }
    if (inWorld_) body_->activate(true);
}

glm::vec3 Rigidbody::position() const {
    return inWorld_ ? toGlm(body_->getWorldTransform().getOrigin()) : transform().position();
}

bool Rigidbody::isSleeping() const { return inWorld_ && body_->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::wakeUp() {
    if (inWorld_) body_->activate(true);
}

void Rigidbody::applySettings() {
    btRigidBody& b = *body_;
    btCollisionShape* shape = b.getCollisionShape();
    if (isKinematic_) {
        b.setMassProps(0.0f, btVector3(0, 0, 0));
        // Bullet marks massless bodies static; a kinematic body must stay in the moving set.
        b.setCollisionFlags((b.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                            btCollisionObject::CF_KINEMATIC_OBJECT);
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
        b.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        // A concave shape has no usable local inertia. The zero vector then stays, which Bullet
        // reads as an infinite inertia, so torques do not turn the body.
        if (shape && !shape->isConcave()) shape->calculateLocalInertia(mass_, inertia);
        b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        b.setMassProps(mass_, inertia);
        b.updateInertiaTensor();
        // Bullet's ordinary state changes, activate included, do not replace DISABLE_DEACTIVATION.
        // Unless it is forced off here, a body that was kinematic could never sleep again.
        if (b.getActivationState() == DISABLE_DEACTIVATION) b.forceActivationState(ACTIVE_TAG);
        b.activate(true);
    }
    b.setDamping(0.0f, 0.0f);  // drag is ours (DragLaw.h)
    b.setAngularFactor(freezeRotation_ ? 0.0f : 1.0f);
    b.setFlags(useGravity_ ? (b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY) : (b.getFlags() | BT_DISABLE_WORLD_GRAVITY));
    // The flag above keeps the world from giving the body its own gravity when it is added; this
    // sets the body's own value to match.
    b.setGravity(useGravity_ && !isKinematic_ && module_ ? toBt(module_->gravity()) : btVector3(0, 0, 0));

    // The absolute scale keeps the radius positive on mirrored entities. A sphere of radius 0.5 at
    // scale 1 gets a threshold of 0.25 and a swept radius of 0.4; a radius of 0, as a plane
    // reports, turns sweeping off.
    const float r = continuous_ && collider_ ? collider_->innerRadius(glm::abs(transform().lossyScale())) : 0.0f;
    b.setCcdMotionThreshold(r * kSweepThresholdShare);
    b.setCcdSweptSphereRadius(r * kSweptRadiusShare);
}

}  // namespace engine
