/*
 * Plays the bound particle effect whenever the ball controller raises its passed event, and does
 * nothing if no effect is bound.
 */
#include "game/level/GroungGizmos.h"

#include "engine/core/RequiredReference.h"
#include "game/ball/BallController.h"

namespace velmora {

void GroungGizmos::onEnable() { subscriptions().add(BallController::Onpassed, this, &GroungGizmos::LevelPassed); }

void GroungGizmos::LevelPassed() {
    if (goalPostHit) goalPostHit->play();
}

std::vector<engine::RequiredReference> GroungGizmos::requiredReferences() const {
    return {{"goalPostHit", goalPostHit}};
}

}  // namespace velmora
