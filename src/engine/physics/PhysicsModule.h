#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Module.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class ContactTracker;
class Entity;
class Rigidbody;
class Runtime;
struct Ray;

// The physics world. It steps once per engine fixed step: kinematic bodies and static colliders
// first take their entities' poses, the world advances by the fixed delta, dynamic bodies write
// their poses back, and then contact changes reach the components of both entities as collision
// or trigger enter/exit calls. A pair whose collider is disabled, deactivated or destroyed simply
// ends, without an exit call.
class PhysicsModule : public Module {
  public:
    // Ray length used when a query asks for no limit.
    static constexpr float kUnlimited = 10000.0f;

    // Colliders and bodies already enabled in the runtime join the world at once.
    explicit PhysicsModule(Runtime& runtime);
    ~PhysicsModule() override;
    PhysicsModule(const PhysicsModule&) = delete;
    PhysicsModule& operator=(const PhysicsModule&) = delete;

    glm::vec3 gravity() const { return gravity_; }
    void setGravity(const glm::vec3& gravity);

    void step(float dt);
    void onFixedStep(Runtime&, double dt) override { step(static_cast<float>(dt)); }
    void onSceneUnloaded(Runtime&) override;

    // Nearest hit along a ray; the direction need not be unit length.
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = kUnlimited, LayerMask mask = kAllLayers,
                                      bool hitTriggers = true) const;
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = kUnlimited, LayerMask mask = kAllLayers,
                                      bool hitTriggers = true) const;
    // Every hit along a ray, nearest first.
    std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance = kUnlimited, LayerMask mask = kAllLayers,
                                       bool hitTriggers = true) const;
    // Colliders that overlap or touch a sphere, each once.
    std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius, LayerMask mask = kAllLayers,
                                         bool hitTriggers = true) const;

    std::size_t bodyCount() const { return bodies_.size(); }
    std::size_t staticCount() const { return statics_.size(); }
    std::size_t touchingPairCount() const;
    btDiscreteDynamicsWorld& world();

  private:
    friend class Collider;
    friend class Rigidbody;
    struct Bullet;

    void colliderEnabled(Collider& c);
    void colliderDisabled(Collider& c);
    void bodyEnabled(Rigidbody& b);
    void bodyDisabled(Rigidbody& b);
    void forget(Collider& c);
    void forget(Rigidbody& b);
    // Takes everything of an entity out of the world and puts back what is enabled now.
    void refresh(Entity& e);
    void detach(Collider& c);
    void detach(Rigidbody& b);
    void attachStatic(Collider& c);
    void attachBody(Rigidbody& b, Collider* shapeSource);
    void readPoses(float dt);
    void writePoses();

    std::unique_ptr<Bullet> bt_;
    std::unique_ptr<ContactTracker> contacts_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::vector<Collider*> statics_;  // static colliders in the world
    std::vector<Rigidbody*> bodies_;  // bodies in the world
    std::vector<Collider*> enabledColliders_;
    std::vector<Rigidbody*> enabledBodies_;
    std::uint32_t nextContactId_ = 0;
};

}  // namespace engine
