#pragma once
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// Ground through the entity's origin, facing the entity's up. Infinite by default; a sized plane
// (size along local x and z) is a thin slab whose top face is the plane, so things resting on
// its edge fall off as they would off a real pitch.
class PlaneCollider : public Collider {
  public:
    static constexpr float kSlabThickness = 0.5f;

    PlaneCollider() = default;
    explicit PlaneCollider(const glm::vec2& size) : infinite_(false), size_(size) {}

    bool infinite() const { return infinite_; }
    const glm::vec2& size() const { return size_; }
    void setInfinite();
    void setSize(const glm::vec2& size);

  protected:
    std::unique_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const override;
    float innerRadius(const glm::vec3&) const override { return 0.0f; }

  private:
    bool infinite_ = true;
    glm::vec2 size_{10.0f, 10.0f};
};

}  // namespace engine
