/*
 * Renders the three melodic stings by mixing notes into a zero-filled buffer with addNote, then
 * normalising the peak and fading the tail. There is no noise here, so the constructor's seed has
 * no effect on these sounds. The buffer lengths of 0.5, 1.4 and 1.2 s match SoundBank's 22050,
 * 61740 and 52920 frames and have to change together with them.
 */
#include <cmath>
#include <initializer_list>

#include "engine/audio/synth/Note.h"
#include "engine/audio/synth/Shaping.h"
#include "game/feedback/SoundSynth.h"

namespace velmora {

using namespace engine::synth;

// A namespace-scope constexpr has internal linkage, so this does not clash with the kRate of the
// other synth sources.
constexpr float kRate = static_cast<float>(SoundSynth::kSampleRate);

// Two quick bell notes a fourth apart, the second ringing on.
SoundSynth::Samples SoundSynth::coin() const {
    Samples s(static_cast<std::size_t>(0.5f * kRate));
    addNote(s, kRate,
            {.startS = 0, .hz = 987.77f, .holdS = 0.0f, .level = 0.8f, .attackS = 0.001f, .releaseTau = 0.06f},
            {1.0f, 0.3f, 0.08f});
    // Starts 75 ms in, over the first note's release. Neither note is held, so the longer
    // releaseTau, 0.14 against 0.06, is what makes this one ring on.
    addNote(s, kRate, {.startS = 0.075f, .hz = 1318.51f, .holdS = 0.0f, .attackS = 0.001f, .releaseTau = 0.14f},
            {1.0f, 0.3f, 0.08f});
    normalise(s, 0.8f);
    fadeTail(s, kRate, 0.01f);
    return s;
}

// A rising major arpeggio into a held, vibrato top note over the chord: brass-like (harmonics
// falling off as 1/n).
SoundSynth::Samples SoundSynth::goal() const {
    Samples s(static_cast<std::size_t>(1.4f * kRate));
    // The named list keeps its backing array alive to the end of the function, so every addNote
    // call can share it.
    const std::initializer_list<float> brass{1.0f, 0.5f, 0.33f, 0.25f, 0.2f, 0.14f, 0.1f};
    const float step = 0.11f;
    const float arpeggio[] = {523.25f, 659.26f, 783.99f};
    for (int i = 0; i < 3; ++i)
        addNote(s, kRate,
                {.startS = i * step,
                 .hz = arpeggio[i],
                 .holdS = 0.08f,
                 .level = 0.8f,
                 .attackS = 0.012f,
                 .releaseTau = 0.05f},
                brass);
    // The arpeggio starts at 0, 0.11 and 0.22 s, so the chord lands on the next beat at 0.33 s.
    // Held for 0.7 s, it leaves about 0.37 s of the buffer for the release.
    const float top = 3 * step;
    addNote(s, kRate,
            {.startS = top, .hz = 1046.5f, .holdS = 0.7f, .attackS = 0.02f, .releaseTau = 0.12f, .vibrato = 0.004f},
            brass);
    addNote(s, kRate,
            {.startS = top, .hz = 783.99f, .holdS = 0.7f, .level = 0.45f, .attackS = 0.03f, .releaseTau = 0.12f},
            brass);
    addNote(s, kRate,
            {.startS = top, .hz = 659.26f, .holdS = 0.7f, .level = 0.45f, .attackS = 0.03f, .releaseTau = 0.12f},
            brass);
    // Two octaves below the top note: 4 x 261.63 is about 1046.5.
    addNote(s, kRate,
            {.startS = top, .hz = 261.63f, .holdS = 0.7f, .level = 0.5f, .attackS = 0.03f, .releaseTau = 0.12f}, brass);
    normalise(s, 0.45f);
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
            s, kRate,
            {.startS = i * 0.17f, .hz = notes[i], .holdS = 0.1f, .level = 0.9f, .attackS = 0.02f, .releaseTau = 0.04f},
            muted);
    // 0.51 is 3 x 0.17, so the last note keeps the beat of the loop, and 329.63 Hz continues its
    // semitone steps down.
    addNote(s, kRate,
            {.startS = 0.51f,
             .hz = 329.63f,
             .holdS = 0.4f,
             .attackS = 0.025f,
             .releaseTau = 0.12f,
             .glide = -0.05f,
             .vibrato = 0.006f},
            muted);
    normalise(s, 0.45f);
    fadeTail(s, kRate, 0.05f);
    return s;
}

}  // namespace velmora
