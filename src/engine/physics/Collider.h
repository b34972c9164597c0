#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsMaterial.h"

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;

namespace engine {

class PhysicsModule;
class Rigidbody;

// A collision shape on an entity. Enabling the component puts it into the physics world,
// disabling it (or deactivating the entity) takes it out at once. A collider on an entity with a
// Rigidbody is that body's shape; without one it is static and follows its entity's transform.
// Tag and layer are read live from the entity. The shape picks up the entity's scale when it is
// enabled or changed.
class Collider : public Component {
  public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    const glm::vec3& center() const { return center_; }  // offset in the entity's local frame
    void setCenter(const glm::vec3& center);
    const PhysicsMaterial& material() const { return material_; }
    void setMaterial(const PhysicsMaterial& material);

    Rigidbody* attachedRigidbody() const { return body_; }
    const std::string& tag() const { return entity().tag(); }
    bool compareTag(const std::string& t) const { return entity().compareTag(t); }
    int layer() const { return entity().layer(); }
    bool inWorld() const { return module_ != nullptr; }

  protected:
    // The shape around the entity's origin (the centre offset is applied by the base), scaled.
    virtual std::unique_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const = 0;
    // Radius of a sphere inside the shape: the swept sphere of continuous collision detection.
    virtual float innerRadius(const glm::vec3& scale) const = 0;
    // Derived setters call this so a shape in the world is rebuilt.
    void shapeChanged();

    void onEnable() override;
    void onDisable() override;

  private:
    friend class PhysicsModule;
    friend class ContactTracker;
    friend class Rigidbody;

    // Rebuilds shape_ (and the offset wrapper) for the entity's current scale.
    void buildShape();
    // The shape a body carries: the plain shape, or a compound holding it at the centre offset.
    btCollisionShape* bodyShape() const;
    // World pose of the shape for a static collider (entity pose plus the scaled centre).
    void staticPose(glm::vec3& position, glm::quat& rotation) const;

    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};
    PhysicsMaterial material_;

    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCompoundShape> offsetShape_;
    std::unique_ptr<btCollisionObject> staticObject_;
    bool staticInWorld_ = false;
    glm::vec3 syncedPosition_{0.0f};
    glm::quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};

    Rigidbody* body_ = nullptr;
    PhysicsModule* module_ = nullptr;  // set while the collider is enabled in a world
    std::uint32_t contactId_ = 0;      // new on every enable, so a re-enabled collider starts fresh
};

}  // namespace engine
