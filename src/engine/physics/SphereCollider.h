/*
 * A ball-shaped collider that stores its radius unscaled; makeShape and innerRadius receive the
 * scale, and a new radius is announced through shapeChanged.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    explicit SphereCollider(float radius = 0.5f) : radius_(radius) {}

    float radius() const { return radius_; }
    void setRadius(float radius);

  protected:
    std::unique_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const override;
    float innerRadius(const glm::vec3& scale) const override;

  private:
    float radius_;
};

}  // namespace engine
