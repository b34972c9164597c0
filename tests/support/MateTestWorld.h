#pragma once
#include <algorithm>
#include <string>

#include "engine/physics/SphereCollider.h"
#include "game/players/MatePlayer.h"
#include "game/players/OpponentScript.h"
#include "game/players/PlayerManager.h"
#include "scenes/level/Layers.h"
#include "support/FieldPlayerKit.h"
#include "support/MatchFixture.h"
#include "support/MatchPitch.h"
#include "support/TraceQuery.h"

namespace mate_test {

constexpr int kMateLayer = velmora::layers::kMates;
constexpr int kDefenderLayer = velmora::layers::kDefenders;

// A level without a navigation mesh: agents keep the destinations they are given, so tests
// read where players were sent. The goal point is at the origin; the pitch runs along -x.
struct MateWorld {
    match_test::MatchWorld match;
    testing_support::TestWorld& world = match.world;
    engine::Entity* goal = &testing_support::pitch::goalPoint(world, glm::vec3(0.0f), "goal");
    engine::Entity* ballEntity = match.ball;
    velmora::BallController* ball = match.ballController;
    engine::Rigidbody* ballBody = match.ballBody;
    velmora::PlayerManager* manager = &world.create("players").add<velmora::PlayerManager>();

    MateWorld() { velmora::MatePlayer::headBall = false; }

    void placeBall(const glm::vec3& p) { match.placeBall(p); }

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
        auto& m = testing_support::addFieldPlayer<velmora::MatePlayer>(e, match.matchBall, *goal);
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
        auto& d = testing_support::addFieldPlayer<velmora::OpponentScript>(e, match.matchBall, *goal);
        if (marks) d.nearestPlayer = &marks->entity();
        return d;
    }

    // The ball touching a mate, as the physics reports it.
    void touch(velmora::MatePlayer& m) { m.onCollisionEnter(match.matchBall.contact()); }

    // Whether a trace line of `event` mentions `with`, and how many lines of `event` there are.
    bool traced(const std::string& event, const std::string& with = "") {
        const auto lines = testing_support::traceLines(world.runtime.trace(), event);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(with) != std::string::npos; });
    }
    int count(const std::string& event) {
        return static_cast<int>(testing_support::traceLines(world.runtime.trace(), event).size());
    }
};

}  // namespace mate_test
