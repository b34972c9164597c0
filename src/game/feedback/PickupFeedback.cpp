/*
 * Sends the coin hit to the current AudioManager if one is alive, then the light haptic
 * regardless.
 */
#include "game/feedback/PickupFeedback.h"

#include "game/feedback/AudioManager.h"
#include "game/feedback/VibrationsManager.h"

namespace velmora {

void playPickupFeedback() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->CoinHit();
    VibrationsManager::Instance().LightImpact();
}

}  // namespace velmora
