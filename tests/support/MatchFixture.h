#pragma once
#include <memory>
#include <string>

#include "engine/EngineModules.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraphLoader.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/ball/BallController.h"
#include "support/TestWorld.h"

namespace match_test {

// A state machine with the given parameters and one looping idle clip, so components can set
// their parameters and tests can read them back.
inline std::shared_ptr<const engine::AnimatorGraph> controllerWith(const std::string& parametersJson) {
    return engine::AnimatorGraphLoader::fromText(
        R"({"parameters": )" + parametersJson +
            R"(, "clips": [{"name": "idle", "length": 1, "loop": true}], "states": [{"name": "idle", "clip": "idle"}]})",
        "test-controller.json");
}

// A headless world with every engine service (no navigation mesh: agents keep the destinations
// they are given without moving) and a match ball at the origin.
struct MatchWorld {
    testing_support::TestWorld world;
    engine::Entity* ball = nullptr;
    velmora::BallController* ballController = nullptr;
    engine::Rigidbody* ballBody = nullptr;
    engine::SphereCollider* ballCollider = nullptr;

    MatchWorld() {
        engine::installEngineModules(world.runtime);
        ball = &world.create("Ball");
        ball->setTag("ball");
        ballCollider = &ball->add<engine::SphereCollider>(0.11f);
        ballBody = &ball->add<engine::Rigidbody>();
        ballBody->setMass(0.45f);
        ballBody->setUseGravity(false);
        ballController = &ball->add<velmora::BallController>();
        ballController->rb = ballBody;
    }

    void placeBall(const glm::vec3& at) { ball->transform().setPosition(at); }
};

}  // namespace match_test
