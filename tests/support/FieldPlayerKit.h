#pragma once
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/players/AnimatorController.h"
#include "scenes/level/LevelContext.h"
#include "scenes/level/PlayerWiring.h"
#include "support/MatchBall.h"
#include "support/PlayerParameters.h"

namespace testing_support {

// A field player of type P (a mate or a defender) on `e`: the animator with the shipped field
// player's parameters, the game's animator wrapper, a navigation agent, and P wired to them, the
// ball and the goal point the way the level builder wires it. Without a navigation mesh the agent
// keeps the destination it is given without moving, so tests read where the player was sent.
template <class P>
P& addFieldPlayer(engine::Entity& e, const MatchBall& ball, engine::Entity& goal) {
    auto& animator = e.add<engine::Animator>(fieldPlayerParameters());
    auto& animation = e.add<velmora::AnimatorController>();
    animation.anim = &animator;
    auto& agent = e.add<engine::NavAgent>();
    auto& player = e.add<P>();
    velmora::LevelContext level;
    level.ball = ball.entity;
    level.ballController = ball.controller;
    level.goalPoint = &goal;
    velmora::wireFieldPlayer(player, animation, agent, player.DistanceRange, level);
    return player;
}

}  // namespace testing_support
