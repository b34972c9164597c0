#pragma once
#include <glm/glm.hpp>

#include "engine/EngineModules.h"
#include "support/MatchBall.h"
#include "support/TestWorld.h"

namespace match_test {

// Every engine service, installed before anything is built in the world.
inline testing_support::TestWorld& withEngineModules(testing_support::TestWorld& world) {
    engine::installEngineModules(world.runtime);
    return world;
}

// A headless world with every engine service (no navigation mesh: agents keep the destinations
// they are given without moving) and a match ball at the origin.
struct MatchWorld {
    testing_support::TestWorld world;
    testing_support::MatchBall matchBall{withEngineModules(world)};
    engine::Entity* ball = matchBall.entity;
    velmora::BallController* ballController = matchBall.controller;
    engine::Rigidbody* ballBody = matchBall.body;
    engine::SphereCollider* ballCollider = matchBall.collider;

    void placeBall(const glm::vec3& at) { matchBall.place(at); }
};

}  // namespace match_test
