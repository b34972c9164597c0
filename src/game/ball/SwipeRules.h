#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace velmora {

// The measures of a drawn swipe, apart from the line component so they can be checked alone.
namespace SwipeRules {

// The middle point of a swipe of n points: index n / 2.
inline std::size_t middleIndex(std::size_t n) { return n / 2; }

// Signed curve value of a swipe from its middle point q, first point f and last point l:
// 0 when the middle is no more than 0.35 from the chord, otherwise min(1.8 d, 2) with the sign of
// the vertical part of (l - f) × (q - f).
float curveValue(const glm::vec3& q, const glm::vec3& f, const glm::vec3& l);

// Whether a line of these points counts as a swipe (at least 5 points, ends farther apart than
// the threshold), and its reported length (at most 3).
bool isSwipe(const std::vector<glm::vec3>& points, float threshold);
float reportedLength(const std::vector<glm::vec3>& points);

}  // namespace SwipeRules

}  // namespace velmora
