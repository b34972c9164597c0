#pragma once
#include <glm/glm.hpp>

namespace velmora {

// Whether a touch on the ground starts a kick swipe: within 3.5 of the kicker and less than 60
// degrees off the way the kicker faces, or anywhere within 1 of the kicker.
namespace KickerRange {

struct Facing {
    bool known = false;  // false when there is no player manager or kicker: the angle test passes
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
};

bool angleTest(const glm::vec3& point, const Facing& facing);
bool inRange(const glm::vec3& point, const glm::vec3& kickerPivot, const Facing& facing);

}  // namespace KickerRange

}  // namespace velmora
