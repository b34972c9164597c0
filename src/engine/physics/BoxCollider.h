/*
 * A box stored as unscaled full edge lengths; the entity's scale enters only when a shape or an
 * inner radius is computed from them.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    explicit BoxCollider(const glm::vec3& size = glm::vec3(1.0f)) : size_(size) {}

    const glm::vec3& size() const { return size_; }  // full edge lengths
    void setSize(const glm::vec3& size);

  protected:
    std::unique_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const override;
    float innerRadius(const glm::vec3& scale) const override;

  private:
    glm::vec3 size_;
};

}  // namespace engine
