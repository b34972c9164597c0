/*
 * By default, a landing ball simply sets the player following.
 */
#include "game/PlayerController.h"

namespace velmora {

void PlayerController::WakeForLandingBall() { isFollowing = true; }

}  // namespace velmora
