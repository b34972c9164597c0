/*
 * Plays named haptic presets through the engine's haptics module, gated by the stored vibration
 * switch. The public pattern methods all go through play(), which reads the switch, logs and then
 * calls the module if there is one.
 */
#include "game/feedback/VibrationsManager.h"

#include "engine/haptics/HapticsModule.h"
#include "engine/platform/Log.h"
#include "store/GameConstants.h"

namespace velmora {

namespace {

bool vibrationOn() { return GameConstants::GetVubration() != 0; }

}  // namespace

void VibrationsManager::onEnable() {
    // Returning first keeps a duplicate from being marked persistent while it waits to be
    // destroyed.
    if (entity().destroyRequested()) return;  // a later copy on its way out
    runtime().markPersistent(entity());
    vibrationOn();  // a fresh install stores the switch as on
}

void VibrationsManager::play(const char* logLine, const char* preset) {
    if (!vibrationOn()) return;
    engine::Log::info(logLine);
    if (auto* haptics = runtime().module<engine::HapticsModule>()) haptics->play(preset);
}

void VibrationsManager::ButtonPressed() { play("Button pressed vibration", "Selection"); }
void VibrationsManager::LightImpact() { play("Light Impact vibration", "LightImpact"); }
void VibrationsManager::MediumImpact() { play("Medium Impact vibration", "MediumImpact"); }
void VibrationsManager::HeavyImpact() { play("Heavy Impact vibration", "HeavyImpact"); }
void VibrationsManager::FailureVibration() { play("Failure vibration", "Failure"); }

void VibrationsManager::TurnOnOffVibrations(bool state) {
    // With the stored switch off, false is ignored as well as true, so a call meant to disable the
    // module must come before the switch is stored as off.
    if (!vibrationOn()) return;
    engine::Log::info(std::string("Haptic state: ") + (state ? "True" : "False"));
    if (auto* haptics = runtime().module<engine::HapticsModule>()) haptics->setEnabled(state);
}

}  // namespace velmora
