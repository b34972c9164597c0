#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/audio/synth/Shaping.h"

namespace engine::synth {

// One note: an attack, a hold, an exponential release; `glide` bends the pitch by that fraction
// over the note, `vibrato` adds a 5.5 Hz wobble of that depth once the note has settled.
struct Note {
    float startS, hz, holdS;
    float level = 1.0f;
    float attackS = 0.01f;
    float releaseTau = 0.08f;
    float glide = 0.0f;
    float vibrato = 0.0f;
};

// Adds the note into `out` (at `sampleRate`) as harmonics 1..n with the given weights.
inline void addNote(std::vector<float>& out, float sampleRate, const Note& n, std::initializer_list<float> harmonics) {
    const auto first = static_cast<std::size_t>(n.startS * sampleRate);
    float phase = 0;
    for (std::size_t i = first; i < out.size(); ++i) {
        const float t = static_cast<float>(i - first) / sampleRate;
        const float release = t < n.holdS ? 1.0f : decay(t - n.holdS, n.releaseTau);
        if (release < 1e-4f) break;
        const float wobble = n.vibrato * std::sin(kTwoPi * 5.5f * t) * smooth(t / 0.15f);
        const float hz = n.hz * (1 + n.glide * std::min(t / (n.holdS + 3 * n.releaseTau), 1.0f)) * (1 + wobble);
        phase += hz / sampleRate;
        phase -= std::floor(phase);
        // sin(kθ) by the recurrence sin(kθ) = 2cosθ·sin((k−1)θ) − sin((k−2)θ): one sin and cos a sample
        const float s1 = std::sin(kTwoPi * phase), twoCos = 2 * std::cos(kTwoPi * phase);
        float prev = 0, cur = s1, v = 0;
        for (float w : harmonics) {
            v += w * cur;
            const float next = twoCos * cur - prev;
            prev = cur;
            cur = next;
        }
        out[i] += n.level * rise(t, 0, n.attackS) * release * v;
    }
}

}  // namespace engine::synth
