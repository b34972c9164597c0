/*
 * Plays the coin sound if an audio manager exists, and a light vibration either way.
 */
#include "game/PickupFeedback.h"

#include "game/AudioManager.h"
#include "game/VibrationsManager.h"

namespace velmora {

void playPickupFeedback() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->CoinHit();
    VibrationsManager::Instance().LightImpact();
}

}  // namespace velmora
