/*
 * Stores an unscaled radius, length and axis; the setters report each change to the base, and
 * scale enters only when the shape or inner radius is computed.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis; height is the full length including both caps.
class CapsuleCollider : public Collider {
  public:
    // The order matters: the value serves as an index into the scale vector, so Y is component 1.
    enum class Axis { X, Y, Z };

    CapsuleCollider(float radius = 0.5f, float height = 2.0f, Axis axis = Axis::Y)
        : radius_(radius), height_(height), axis_(axis) {}

    float radius() const { return radius_; }
    float height() const { return height_; }
    Axis axis() const { return axis_; }
    void setRadius(float radius);
    void setHeight(float height);
    void setAxis(Axis axis);

  protected:
    std::unique_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const override;
    float innerRadius(const glm::vec3& scale) const override;

  private:
    int axisIndex() const { return static_cast<int>(axis_); }

    float radius_;
    float height_;
    Axis axis_;
};

}  // namespace engine
