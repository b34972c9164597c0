#include "game/pickups/keyScript.h"

#include "engine/physics/Collider.h"
#include "game/ball/BallController.h"
#include "game/feedback/PickupFeedback.h"
#include "store/GameConstants.h"

namespace velmora {

void keyScript::onEnable() { subscriptions().add(BallController::onkeycollect, this, &keyScript::Collect); }

void keyScript::Collect() {
    if (playerKey) take();
}

void keyScript::onTriggerEnter(engine::Collider& other) {
    if (!playerKey && other.compareTag("ball")) take();
}

void keyScript::take() {
    // A carried key stays subscribed after it is taken; a later reception must not count it again.
    if (taken_) return;
    taken_ = true;
    GameConstants::AddCollectedRewardKey();
    playPickupFeedback();
    if (col) col->setEnabled(false);
    if (key) key->setActive(false);
}

}  // namespace velmora
