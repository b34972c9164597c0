#pragma once
#include <algorithm>
#include <string>

#include "engine/EngineModules.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/ball/BallController.h"
#include "game/players/AnimatorController.h"
#include "game/players/MatePlayer.h"
#include "game/players/OpponentScript.h"
#include "game/players/PlayerManager.h"
#include "support/TestWorld.h"

namespace mate_test {

constexpr int kMateLayer = 8;
constexpr int kDefenderLayer = 9;

// Every parameter a field player's state machine offers, on one idle clip.
inline std::shared_ptr<const engine::AnimatorController> playerController() {
    static const auto c = engine::AnimatorControllerLoader::fromText(R"({
      "parameters": [
        {"name": "kick", "type": "bool"}, {"name": "head", "type": "bool"}, {"name": "gard", "type": "bool"},
        {"name": "playerwithball", "type": "float"}, {"name": "runingpose", "type": "bool"},
        {"name": "stangingHead", "type": "bool"}, {"name": "sliding", "type": "bool"},
        {"name": "tacklefront", "type": "bool"}, {"name": "overHead", "type": "bool"},
        {"name": "walljump", "type": "bool"}, {"name": "balltrap", "type": "bool"},
        {"name": "waving", "type": "bool"}, {"name": "celebrate", "type": "trigger"},
        {"name": "sad", "type": "trigger"}, {"name": "Speed", "type": "float"},
        {"name": "turn", "type": "int"}, {"name": "turn135", "type": "int"}, {"name": "turn180", "type": "int"}],
      "clips": [{"name": "idle", "length": 1, "loop": true}],
      "states": [{"name": "Idle", "clip": "idle"}]
    })",
                                                                     "player-test.json");
    return c;
}

// A level without a navigation mesh: agents keep the destinations they are given, so tests
// read where players were sent. The goal point is at the origin; the pitch runs along -x.
struct MateWorld {
    testing_support::TestWorld world;
    engine::Entity* goal = nullptr;
    engine::Entity* ballEntity = nullptr;
    velmora::BallController* ball = nullptr;
    engine::Rigidbody* ballBody = nullptr;
    velmora::PlayerManager* manager = nullptr;

    MateWorld() {
        velmora::MatePlayer::headBall = false;
        engine::installEngineModules(world.runtime);
        goal = &world.create("goal");
        ballEntity = &world.create("ball");
        ballEntity->setTag("ball");
        ballEntity->add<engine::SphereCollider>(0.11f);
        ballBody = &ballEntity->add<engine::Rigidbody>();
        ballBody->setMass(0.45f);
        ballBody->setUseGravity(false);
        ball = &ballEntity->add<velmora::BallController>();
        ball->rb = ballBody;
        manager = &world.create("players").add<velmora::PlayerManager>();
    }

    void placeBall(const glm::vec3& p) { ballEntity->transform().setPosition(p); }

    // A mate at `at` facing `yaw` degrees (0 = +z, 90 = +x, the goal's way from the pitch).
    velmora::MatePlayer& mate(const std::string& name, const glm::vec3& at, float yaw = 90.0f) {
        engine::Entity& e = world.create(name);
        e.setTag("Player");
        e.setLayer(kMateLayer);
        e.transform().setPosition(at);
        e.transform().setEulerAngles({0.0f, yaw, 0.0f});
        world.create("aim", &e);
        world.create("camera", &e);
        engine::Entity& leg = world.create("leg", &e);
        leg.transform().setLocalPosition({0.0f, 0.11f, 0.5f});
        engine::Entity& head = world.create("head", &e);
        head.transform().setLocalPosition({0.0f, 1.8f, 0.0f});
        e.add<engine::SphereCollider>(0.4f);
        auto& animator = e.add<engine::Animator>(playerController());
        auto& wrapper = e.add<velmora::AnimatorController>();
        wrapper.anim = &animator;
        auto& agent = e.add<engine::NavAgent>();
        auto& m = e.add<velmora::MatePlayer>();
        m.animController = &wrapper;
        m.navMeshAgent = &agent;
        m.ballController = ball;
        m.ballTransform = ballEntity;
        m.goaltrans = goal;
        m.players = engine::layerBit(kMateLayer);
        m.opponent = engine::layerBit(kDefenderLayer);
        m.ballPositionleg = &leg;
        m.ballPositionhead = &head;
        return m;
    }

    // A real defender, so what mates set on it meets its own marking and chasing each frame.
    velmora::OpponentScript& defender(const glm::vec3& at, velmora::MatePlayer* marks = nullptr) {
        engine::Entity& e = world.create("defender");
        e.setLayer(kDefenderLayer);
        e.transform().setPosition(at);
        e.add<engine::SphereCollider>(0.4f);
        auto& animator = e.add<engine::Animator>(playerController());
        auto& wrapper = e.add<velmora::AnimatorController>();
        wrapper.anim = &animator;
        auto& d = e.add<velmora::OpponentScript>();
        d.animController = &wrapper;
        d.navMeshAgent = &e.add<engine::NavAgent>();
        d.ballController = ball;
        d.ballTransform = ballEntity;
        d.goaltrans = goal;
        if (marks) d.nearestPlayer = &marks->entity();
        return d;
    }

    // The ball touching a mate, as the physics reports it.
    void touch(velmora::MatePlayer& m) {
        engine::Collision c;
        c.collider = ballEntity->get<engine::SphereCollider>();
        m.onCollisionEnter(c);
    }

    bool traced(const std::string& event, const std::string& with = "") {
        const auto& lines = world.runtime.trace().lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find("\"" + event + "\"") != std::string::npos && l.find(with) != std::string::npos;
        });
    }
    int count(const std::string& event) {
        const auto& lines = world.runtime.trace().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find("\"" + event + "\"") != std::string::npos;
        }));
    }
};

}  // namespace mate_test
