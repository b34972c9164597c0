#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class Rigidbody;

struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  // from the other collider towards the receiver
    float separation = 0.0f;             // negative while the shapes overlap
};

// What a component learns about a contact between its entity's collider and another one.
struct Collision {
    Collider* collider = nullptr;        // the other collider
    Rigidbody* rigidbody = nullptr;      // the other collider's body; null for a static collider
    std::vector<ContactPoint> contacts;  // empty on exit
    // Velocity of the receiver relative to the other object (receiver minus other), taken before
    // the step that made the contact, so it is the speed of impact.
    glm::vec3 relativeVelocity{0.0f};

    Entity& entity() const { return collider->entity(); }
    const std::string& tag() const { return collider->tag(); }
    bool compareTag(const std::string& t) const { return collider->compareTag(t); }
    glm::vec3 normal() const { return contacts.empty() ? glm::vec3(0.0f) : contacts.front().normal; }
    glm::vec3 point() const { return contacts.empty() ? glm::vec3(0.0f) : contacts.front().point; }
};

}  // namespace engine
