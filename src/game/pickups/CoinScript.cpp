/*
 * Counts a coin and hides it when a collider tagged "ball" enters its trigger; the count is
 * static, so enabling a coin sets the shared total to 0.
 */
#include "game/pickups/CoinScript.h"

#include "engine/particle/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/feedback/PickupFeedback.h"

namespace velmora {

void CoinScript::onEnable() { coinCollected = 0; }

void CoinScript::onTriggerEnter(engine::Collider& other) {
    if (!other.compareTag("ball")) return;
    if (col) col->setEnabled(false);  // one pickup per coin
    ++coinCollected;
    if (coinsEffect) coinsEffect->play();
    if (coin) coin->setActive(false);
    playPickupFeedback();
}

}  // namespace velmora
