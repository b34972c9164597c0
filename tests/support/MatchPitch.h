#pragma once
#include <glm/glm.hpp>
#include <string>

#include "game/data/LevelLayout.h"
#include "scenes/level/PitchGeometry.h"
#include "support/TestWorld.h"

namespace testing_support::pitch {

// The level frame, from the level builder's own numbers: y up, the pitch along -x, the goal at
// the larger-x end, the keeper's line at z = kCentreZ.
inline constexpr float kCentreZ = velmora::pitch::kCentreZ;
inline const glm::vec3 kKeeperHome = velmora::KeeperLayout{}.position;

// The point in the goal that players aim passes and runs at.
inline engine::Entity& goalPoint(TestWorld& world, const glm::vec3& at, const std::string& name = "Goal") {
    engine::Entity& goal = world.create(name);
    goal.transform().setPosition(at);
    return goal;
}

}  // namespace testing_support::pitch
