#pragma once
#include <glm/glm.hpp>

#include "engine/core/Entity.h"
#include "engine/core/Object.h"

namespace engine {

// A capsule that pushes cloth away, following an entity (the ball). Sizes are in world units.
struct ClothCapsule {
    enum class Axis { X, Y, Z };  // the capsule's long axis in the entity's frame
    Handle<Entity> entity;
    float radius = 0.5f;
    float height = 2.0f;  // end to end, caps included; a height of 2·radius or less is a sphere
    Axis axis = Axis::Y;
    glm::vec3 center{0.0f};  // in the entity's local space
};

}  // namespace engine
