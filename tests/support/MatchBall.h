#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/ball/BallController.h"
#include "game/data/Tuning.h"
#include "support/TestWorld.h"

namespace testing_support {

// The match ball as the rule tests use it: tagged "ball", a sphere on a body that ignores gravity
// (tests place it or give it a velocity), and its BallController driving that body. Its size and
// weight are the code's defaults rather than assets/tuning.json, so retuning the ball for play
// does not move a rule test.
struct MatchBall {
    engine::Entity* entity = nullptr;
    velmora::BallController* controller = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::SphereCollider* collider = nullptr;

    explicit MatchBall(TestWorld& world, const std::string& name = "Ball") {
        const velmora::BallTuning defaults;
        entity = &world.create(name);
        entity->setTag("ball");
        collider = &entity->add<engine::SphereCollider>(defaults.radius);
        body = &entity->add<engine::Rigidbody>();
        body->setMass(defaults.mass);
        body->setUseGravity(false);
        controller = &entity->add<velmora::BallController>();
        controller->rb = body;
    }

    void place(const glm::vec3& at) { entity->transform().setPosition(at); }

    // The ball touching something, as the physics reports it to the one touched.
    engine::Collision contact() const {
        engine::Collision c;
        c.collider = collider;
        return c;
    }
};

}  // namespace testing_support
