#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Module.h"
#include "engine/haptics/HapticPreset.h"

struct _SDL_Haptic;

namespace engine {

// Plays named haptic presets ("Selection", "Success", "Warning", "Failure", "LightImpact",
// "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact"). With a rumble device (opened by the
// windowed app once it has started the haptic subsystem) the pulses go to it; without one each
// play writes the log line "Haptic: <preset>". Playing never blocks: later pulses of a pattern
// are sent from the frame loop.
class HapticsModule : public Module {
  public:
    HapticsModule();
    ~HapticsModule() override;

    // The global switch: while off nothing plays.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    // Returns whether the preset was played; unknown names log a warning.
    bool play(std::string_view preset);

    const HapticPreset* preset(std::string_view name) const;
    void definePreset(HapticPreset preset);  // adds or replaces by name

    // Uses the first rumble device when the haptic subsystem is running; false when there is none.
    bool openDevice();
    void closeDevice();
    bool deviceOpen() const { return device_ != nullptr; }

    // Names of the presets played, in order (tests).
    const std::vector<std::string>& journal() const { return journal_; }
    void clearJournal() { journal_.clear(); }

    void onFrame(Runtime& runtime, double dt) override;

  private:
    struct Due {
        double at;
        HapticPreset::Pulse pulse;
    };
    void rumble(const HapticPreset::Pulse& pulse);

    bool enabled_ = true;
    std::map<std::string, HapticPreset, std::less<>> presets_;
    std::vector<Due> pending_;
    double clock_ = 0.0;  // real seconds seen by onFrame
    _SDL_Haptic* device_ = nullptr;
    std::vector<std::string> journal_;
};

}  // namespace engine
