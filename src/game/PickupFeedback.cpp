#include "game/PickupFeedback.h"

#include "game/AudioManager.h"

namespace velmora {

void playPickupFeedback() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->CoinHit();
    // HAPTICS SEAM: VibrationsManager::Instance().LightImpact(); once the haptics manager is on main.
}

}  // namespace velmora
