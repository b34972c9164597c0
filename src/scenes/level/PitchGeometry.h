#pragma once
#include <glm/glm.hpp>

namespace velmora::pitch {

// The level frame: the pitch runs from x = -100 to the goal line at x = 0, its width centred on
// the keeper's line z = -25.3; the goal mouth is 7.32 wide and 2.44 high.
inline constexpr float kGoalLineX = 0.0f;
inline constexpr float kBackLineX = -100.0f;
inline constexpr float kCentreZ = -25.3f;
inline constexpr float kHalfWidth = 27.0f;
inline constexpr float kGoalHalfWidth = 3.66f;
inline constexpr float kGoalHeight = 2.44f;
inline constexpr float kGoalDepth = 2.0f;
inline constexpr float kPostRadius = 0.06f;

// A point in the goal that passes and tracking aim at.
inline const glm::vec3 kGoalPoint{1.0f, 0.5f, kCentreZ};

}  // namespace velmora::pitch
