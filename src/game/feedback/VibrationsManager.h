#pragma once
#include "store/GenericSingletonClass.h"

namespace velmora {

// Short haptic patterns for game moments, each played only while the player's vibration switch
// is on. The switch is read on every call so the settings panel takes effect at once.
class VibrationsManager : public GenericSingletonClass<VibrationsManager> {
  public:
    void onEnable() override;

    void ButtonPressed();
    void LightImpact();
    void MediumImpact();
    void HeavyImpact();
    void FailureVibration();
    // Switches the haptics library as a whole; only while the stored switch is on, so this can
    // never turn haptics back on behind the player's back.
    void TurnOnOffVibrations(bool state);

  private:
    void play(const char* logLine, const char* preset);
};

}  // namespace velmora
