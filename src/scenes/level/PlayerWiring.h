#pragma once
#include "engine/navigation/NavAgent.h"
#include "game/players/AnimatorController.h"
#include "game/players/PlayerController.h"
#include "scenes/level/LevelContext.h"

namespace velmora {

// The references every field player takes from its own object and from the level.
inline void wireFieldPlayer(PlayerController& player, AnimatorController& animation, engine::NavAgent& agent,
                            float distanceRange, const LevelContext& context) {
    player.animController = &animation;
    player.navMeshAgent = &agent;
    player.DistanceRange = distanceRange;
    player.ballController = context.ballController;
    player.ballTransform = context.ball;
    player.goaltrans = context.goalPoint;
}

}  // namespace velmora
