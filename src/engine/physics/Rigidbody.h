#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/ForceMode.h"

class btDefaultMotionState;
class btRigidBody;

namespace engine {

class Collider;
class PhysicsModule;

// A body moved by the physics world. Its shape is the first enabled collider on the same entity
// (further colliders on that entity are not part of the body). Dynamic bodies write their pose to
// the entity after each fixed step; moving the entity's transform from code teleports them.
// Kinematic bodies follow their entity's transform and push dynamic bodies with the velocity of
// that movement. Drag follows the law in DragLaw.h.
class Rigidbody : public Component {
  public:
    Rigidbody();
    ~Rigidbody() override;

    float drag = 0.0f;          // linear, per second (see DragLaw.h)
    float angularDrag = 0.05f;  // angular, per second (see DragLaw.h)

    float mass() const { return mass_; }
    void setMass(float mass);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    // Switching to kinematic stops the body: it keeps no velocity of its own.
    bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool kinematic);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);
    // Sweeps the body's path each step, so a fast small body cannot pass through thin colliders.
    bool continuousCollision() const { return continuous_; }
    void setContinuousCollision(bool on);

    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;  // radians per second about the world axes
    void setAngularVelocity(const glm::vec3& w);
    // Forces and accelerations add up until the next fixed step, which applies and clears them;
    // impulses and velocity changes act at once. Kinematic bodies ignore all four.
    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    glm::vec3 position() const;  // the body's world position (the entity's when not simulated)
    bool isSleeping() const;
    void wakeUp();
    bool inWorld() const { return inWorld_; }
    Collider* collider() const { return collider_; }

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    friend class PhysicsModule;
    friend class ContactTracker;

    bool simulated() const { return inWorld_ && !isKinematic_; }
    // Mass, inertia, flags, gravity and sweep settings of the Bullet body from the fields above.
    void applySettings();

    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool freezeRotation_ = false;
    bool continuous_ = false;

    // Kept here while the body is out of the world, so settings survive a disable.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    glm::vec3 pendingForce_{0.0f};   // world force for the next step (newtons)
    glm::vec3 pendingTorque_{0.0f};  // world torque for the next step
    glm::vec3 pendingAngularAcceleration_{0.0f};
    glm::vec3 impactVelocity_{0.0f};  // velocity before the latest step, reported with contacts

    std::unique_ptr<btDefaultMotionState> motion_;
    std::unique_ptr<btRigidBody> body_;
    bool inWorld_ = false;
    glm::vec3 syncedPosition_{0.0f};
    glm::quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Collider* collider_ = nullptr;
    PhysicsModule* module_ = nullptr;  // set while the body is enabled in a world
};

}  // namespace engine
