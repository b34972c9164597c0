/*
 * Remembers the latest kicker: while enabled, it listens for the ball's position-taking event and
 * stores that player's entity; waking makes this the shared Instance.
 */
#include "game/PlayerManager.h"

#include "game/BallController.h"

namespace velmora {

engine::Handle<PlayerManager> PlayerManager::Instance;

void PlayerManager::onWake() { Instance = this; }

void PlayerManager::onEnable() { BallController::OntakingPosition.add(this, &PlayerManager::playerTookPosition); }

void PlayerManager::onDisable() { BallController::OntakingPosition.remove(this, &PlayerManager::playerTookPosition); }

void PlayerManager::playerTookPosition(engine::Transform& kicker) { playerWithBall = &kicker.entity(); }

}  // namespace velmora
