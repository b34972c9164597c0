#include <cmath>
#include <initializer_list>

#include "engine/audio/SoundSynth.h"
#include "engine/audio/synth/Shaping.h"

namespace engine {

using namespace synth;

namespace {

constexpr float kRate = static_cast<float>(SoundSynth::kSampleRate);

// One note added into a buffer: harmonics 1..n with the given weights, an attack, a hold, an
// exponential release; `glide` bends the pitch by that fraction over the note, `vibrato` adds a
// 5.5 Hz wobble of that depth once the note has settled.
struct Note {
    float startS, hz, holdS;
    float level = 1.0f;
    float attackS = 0.01f;
    float releaseTau = 0.08f;
    float glide = 0.0f;
    float vibrato = 0.0f;
};

void addNote(std::vector<float>& out, const Note& n, std::initializer_list<float> harmonics) {
    const auto first = static_cast<std::size_t>(n.startS * kRate);
    float phase = 0;
    for (std::size_t i = first; i < out.size(); ++i) {
        const float t = static_cast<float>(i - first) / kRate;
        const float release = t < n.holdS ? 1.0f : decay(t - n.holdS, n.releaseTau);
        if (release < 1e-4f) break;
        const float wobble = n.vibrato * std::sin(kTwoPi * 5.5f * t) * smooth(t / 0.15f);
        const float hz = n.hz * (1 + n.glide * std::min(t / (n.holdS + 3 * n.releaseTau), 1.0f)) * (1 + wobble);
        phase += hz / kRate;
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

}  // namespace

// Two quick bell notes a fourth apart, the second ringing on.
SoundSynth::Samples SoundSynth::coin() const {
    Samples s(static_cast<std::size_t>(0.5f * kRate));
    addNote(s, {.startS = 0, .hz = 987.77f, .holdS = 0.0f, .level = 0.8f, .attackS = 0.001f, .releaseTau = 0.06f},
            {1.0f, 0.3f, 0.08f});
    addNote(s, {.startS = 0.075f, .hz = 1318.51f, .holdS = 0.0f, .attackS = 0.001f, .releaseTau = 0.14f},
            {1.0f, 0.3f, 0.08f});
    normalise(s, 0.8f);
    fadeTail(s, kRate, 0.01f);
    return s;
}

// A rising major arpeggio into a held, vibrato top note over the chord: brass-like (harmonics
// falling off as 1/n).
SoundSynth::Samples SoundSynth::goal() const {
    Samples s(static_cast<std::size_t>(1.4f * kRate));
    const std::initializer_list<float> brass{1.0f, 0.5f, 0.33f, 0.25f, 0.2f, 0.14f, 0.1f};
    const float step = 0.11f;
    const float arpeggio[] = {523.25f, 659.26f, 783.99f};
    for (int i = 0; i < 3; ++i)
        addNote(s,
                {.startS = i * step,
                 .hz = arpeggio[i],
                 .holdS = 0.08f,
                 .level = 0.8f,
                 .attackS = 0.012f,
                 .releaseTau = 0.05f},
                brass);
    const float top = 3 * step;
    addNote(s, {.startS = top, .hz = 1046.5f, .holdS = 0.7f, .attackS = 0.02f, .releaseTau = 0.12f, .vibrato = 0.004f},
            brass);
    addNote(s, {.startS = top, .hz = 783.99f, .holdS = 0.7f, .level = 0.45f, .attackS = 0.03f, .releaseTau = 0.12f},
            brass);
    addNote(s, {.startS = top, .hz = 659.26f, .holdS = 0.7f, .level = 0.45f, .attackS = 0.03f, .releaseTau = 0.12f},
            brass);
    addNote(s, {.startS = top, .hz = 261.63f, .holdS = 0.7f, .level = 0.5f, .attackS = 0.03f, .releaseTau = 0.12f},
            brass);
    normalise(s, 0.85f);
    fadeTail(s, kRate, 0.05f);
    return s;
}

// Three falling notes and a longer, sagging last one: a muted, darker timbre.
SoundSynth::Samples SoundSynth::fail() const {
    Samples s(static_cast<std::size_t>(1.2f * kRate));
    const std::initializer_list<float> muted{1.0f, 0.45f, 0.2f, 0.08f};
    const float notes[] = {392.0f, 369.99f, 349.23f};
    for (int i = 0; i < 3; ++i)
        addNote(
            s,
            {.startS = i * 0.17f, .hz = notes[i], .holdS = 0.1f, .level = 0.9f, .attackS = 0.02f, .releaseTau = 0.04f},
            muted);
    addNote(s,
            {.startS = 0.51f,
             .hz = 329.63f,
             .holdS = 0.4f,
             .attackS = 0.025f,
             .releaseTau = 0.12f,
             .glide = -0.05f,
             .vibrato = 0.006f},
            muted);
    normalise(s, 0.8f);
    fadeTail(s, kRate, 0.05f);
    return s;
}

}  // namespace engine
