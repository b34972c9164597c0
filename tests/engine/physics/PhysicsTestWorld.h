/*
 * Sets up a world with physics for the tests and builds simple bodies in it. The constructor adds
 * the module and gives the frame loop the same step length that steps() uses, so both ways of
 * advancing time agree. The builders return references to what they create, so that a test can go
 * on configuring it.
 */
#pragma once
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace testing_support {

// A test world with a physics module and a few ready-made bodies. steps() drives the module
// directly with the fixed delta; frames() goes through the whole frame loop.
class PhysicsTestWorld : public TestWorld {
  public:
    static constexpr float kStep = 0.02f;

    PhysicsTestWorld() : physics(runtime.addModule<engine::PhysicsModule>(runtime)) {
        runtime.time().fixedDelta = kStep;
    }

    engine::PhysicsModule& physics;

    // Skips the rest of the frame loop, so a test that needs it must advance by frames or seconds.
    void steps(int n) {
        for (int i = 0; i < n; ++i) physics.step(kStep);
    }

    engine::Rigidbody& ball(const glm::vec3& at, float radius = 0.11f, const std::string& tag = "ball") {
        engine::Entity& e = create("ball");
        e.setTag(tag);
        e.transform().setPosition(at);
        e.add<engine::SphereCollider>(radius);
        auto& body = e.add<engine::Rigidbody>();
        body.setMass(0.45f);
        // Without angular drag, a test sees just the spin changes it causes itself.
        body.angularDrag = 0.0f;
        return body;
    }

    // Has no rigidbody and is therefore static until a test adds one.
    engine::Entity& box(const glm::vec3& at, const glm::vec3& size, const std::string& tag = "Untagged",
                        int layer = 0) {
        engine::Entity& e = create(tag);
        e.setTag(tag);
        e.setLayer(layer);
        e.transform().setPosition(at);
        e.add<engine::BoxCollider>(size);
        return e;
    }

    engine::Entity& ground(const std::string& tag = "ground") {
        engine::Entity& e = create(tag);
        e.setTag(tag);
        e.add<engine::PlaneCollider>();
        return e;
    }
};

}  // namespace testing_support
