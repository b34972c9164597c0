#pragma once
#include <string>
#include <vector>

namespace engine {

// A named haptic pattern: rumble pulses, each starting `delay` seconds after the pattern.
struct HapticPreset {
    struct Pulse {
        float delay = 0.0f;
        float strength = 0.5f;   // 0..1
        float duration = 0.03f;  // seconds
    };
    std::string name;
    std::vector<Pulse> pulses;
};

}  // namespace engine
