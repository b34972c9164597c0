#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/synth/Biquad.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Shaping.h"

namespace engine::synth {

// A blow on a struck body: a sine whose pitch falls fast (the body of the hit) over a burst of
// low-passed noise (the scuff) and an optional very short bright tick (a hard surface).
struct Thump {
    float seconds;
    float baseHz, sweepHz, sweepTau;  // pitch = base + sweep·e^(−t/τ)
    float bodyTau, attack;
    float scuffHz, scuffTau, scuffLevel;
    float tickLevel, tickTau;
    float drive;  // soft saturation: more is punchier
    float peak;
};

// Renders a thump at `sampleRate`, normalised to its peak and faded out over its last 10 ms.
inline std::vector<float> thump(const Thump& p, float sampleRate, std::uint64_t seed) {
    Noise noise(seed);
    auto scuffFilter = Biquad::lowpass(sampleRate, p.scuffHz);
    auto tickFilter = Biquad::bandpass(sampleRate, 3200.0f, 0.9f);
    std::vector<float> s(static_cast<std::size_t>(p.seconds * sampleRate));
    float phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / sampleRate;
        phase += (p.baseHz + p.sweepHz * decay(t, p.sweepTau)) / sampleRate;
        const float body = std::sin(kTwoPi * phase) * decay(t, p.bodyTau) * rise(t, 0, p.attack);
        const float n = noise.next();
        const float scuff = scuffFilter.process(n) * decay(t, p.scuffTau) * p.scuffLevel;
        const float tick = tickFilter.process(n) * decay(t, p.tickTau) * p.tickLevel;
        s[i] = std::tanh(p.drive * (body + scuff + tick));
    }
    normalise(s, p.peak);
    fadeTail(s, sampleRate, 0.01f);
    return s;
}

}  // namespace engine::synth
