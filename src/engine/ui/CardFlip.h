#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Turning a flat UI element over about its vertical axis, as a card is turned. The screen draws
// UI flat, so a turn shows as the element's width narrowing to nothing at a quarter turn and
// widening again; what is drawn is never mirrored, so a card turned a half turn reads the right
// way round once its face has been put on (which the caller does at the quarter turn, when the
// card is edge on).
class CardFlip {
  public:
    CardFlip() = delete;

    // `from` turned a half turn about the vertical axis: the rotation that looks along the
    // negative forward axis when `from` is the identity.
    static glm::quat halfTurn(const glm::quat& from);
    // Normalised linear interpolation from a to b by t (0..1), along the shorter way.
    static glm::quat towards(const glm::quat& a, const glm::quat& b, float t);
    // 0..1: the share of its width an element turned by `rotation` shows on screen.
    static float across(const glm::quat& rotation);
};

}  // namespace engine
