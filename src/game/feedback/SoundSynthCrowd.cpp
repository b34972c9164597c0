#include <cmath>
#include <functional>

#include "engine/audio/synth/Biquad.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Shaping.h"
#include "game/feedback/SoundSynth.h"

namespace velmora {

using namespace engine::synth;

namespace {

constexpr float kRate = static_cast<float>(SoundSynth::kSampleRate);

// A crowd: many voices (sawtooth buzz, each with its own pitch, vibrato and syllable rhythm)
// summed and shaped by two vowel formants, over a bed of band-limited noise (breath, clapping,
// distance), all under one overall envelope.
struct Crowd {
    float seconds;
    int voices;
    float pitchLo, pitchHi;
    float glide;                   // pitch change over the sound, as a fraction (negative falls)
    float onsetSpread;             // voices join within this many seconds
    float syllableLo, syllableHi;  // Hz of each voice's loudness rhythm
    float formant1, formant2;
    float noiseHz, noiseQ, noiseLevel;
    std::function<float(float)> envelope;  // overall loudness over time
    float density = 1.5f;                  // soft saturation of the peaks
};

struct Voice {
    float hz, onset, vibratoHz, vibratoDepth, syllableHz, syllablePhase, level, phase;
};

std::vector<float> crowd(const Crowd& c, std::uint64_t seed) {
    Noise noise(seed);
    std::vector<Voice> voices(static_cast<std::size_t>(c.voices));
    for (Voice& v : voices)
        v = {noise.uniform(c.pitchLo, c.pitchHi),
             noise.uniform(0, c.onsetSpread),
             noise.uniform(4, 7),
             noise.uniform(0.008f, 0.02f),
             noise.uniform(c.syllableLo, c.syllableHi),
             noise.uniform(0, 1),
             noise.uniform(0.5f, 1.0f),
             noise.uniform(0, 1)};
    auto f1 = Biquad::bandpass(kRate, c.formant1, 2.5f);
    auto f2 = Biquad::bandpass(kRate, c.formant2, 3.0f);
    auto bed = Biquad::bandpass(kRate, c.noiseHz, c.noiseQ);
    auto soften = Biquad::lowpass(kRate, 3500.0f);
    std::vector<float> s(static_cast<std::size_t>(c.seconds * kRate));
    const float voiceGain = 1.0f / std::sqrt(static_cast<float>(c.voices));
    // Pitch and loudness of each voice move slowly: update them every block, not every sample.
    constexpr std::size_t kBlock = 32;
    std::vector<float> step(voices.size()), gain(voices.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        if (i % kBlock == 0) {
            const float bend = 1 + c.glide * smooth(t / c.seconds);
            for (std::size_t k = 0; k < voices.size(); ++k) {
                const Voice& v = voices[k];
                const float vt = t - v.onset;
                step[k] = v.hz * bend * (1 + v.vibratoDepth * std::sin(kTwoPi * v.vibratoHz * vt)) / kRate;
                const float syllable = 0.55f + 0.45f * std::sin(kTwoPi * (v.syllableHz * vt + v.syllablePhase));
                gain[k] = vt < 0 ? 0.0f : v.level * syllable * rise(vt, 0, 0.12f);
            }
        }
        float buzz = 0;
        for (std::size_t k = 0; k < voices.size(); ++k) {
            float& phase = voices[k].phase;
            phase += step[k];
            if (phase >= 1.0f) phase -= 1.0f;
            buzz += saw(phase) * gain[k];
        }
        buzz *= voiceGain;
        const float vowel = f1.process(buzz) + 0.6f * f2.process(buzz);
        s[i] = c.envelope(t) * soften.process(vowel + c.noiseLevel * bed.process(noise.next()));
    }
    // A crowd is dense, not spiky: squeeze the peaks so the roar carries at a sane peak level.
    normalise(s, 1.0f);
    for (float& v : s) v = std::tanh(c.density * v);
    return s;
}

}  // namespace

// A goal roar: the crowd surges in over half a second, holds with a restless swell and dies away.
SoundSynth::Samples SoundSynth::cheer() const {
    const float seconds = 3.2f;
    auto s = crowd({.seconds = seconds,
                    .voices = 24,
                    .pitchLo = 190,
                    .pitchHi = 480,
                    .glide = 0.08f,
                    .onsetSpread = 0.35f,
                    .syllableLo = 0.6f,
                    .syllableHi = 2.0f,
                    .formant1 = 750,
                    .formant2 = 1250,
                    .noiseHz = 1400,
                    .noiseQ = 0.5f,
                    .noiseLevel = 2.2f,
                    .envelope =
                        [seconds](float t) {
                            const float surge = smooth(t / 0.5f);
                            const float swell = 1 + 0.12f * std::sin(kTwoPi * 0.9f * t) * smooth(t - 0.5f);
                            const float fall = t < 1.6f ? 1.0f : std::pow(1 - (t - 1.6f) / (seconds - 1.6f), 1.6f);
                            return surge * swell * fall;
                        },
                    .density = 2.5f},
                   seedFor("cheer"));
    normalise(s, 0.35f);
    fadeTail(s, kRate, 0.05f);
    return s;
}

// The crowd's "ohh": lower voices on a dark vowel, sliding down as the disappointment sinks in.
SoundSynth::Samples SoundSynth::groan() const {
    const float seconds = 2.2f;
    auto s = crowd({.seconds = seconds,
                    .voices = 20,
                    .pitchLo = 150,
                    .pitchHi = 300,
                    .glide = -0.3f,
                    .onsetSpread = 0.2f,
                    .syllableLo = 0.3f,
                    .syllableHi = 0.8f,
                    .formant1 = 450,
                    .formant2 = 800,
                    .noiseHz = 500,
                    .noiseQ = 0.7f,
                    .noiseLevel = 0.8f,
                    .envelope =
                        [seconds](float t) {
                            const float swell = smooth(t / 0.35f);
                            const float fall = t < 0.6f ? 1.0f : std::pow(1 - (t - 0.6f) / (seconds - 0.6f), 1.3f);
                            return swell * fall;
                        },
                    .density = 2.0f},
                   seedFor("groan"));
    normalise(s, 0.35f);
    fadeTail(s, kRate, 0.05f);
    return s;
}

// Six seconds of stadium murmur, rendered a little longer and crossfaded into a seamless loop.
SoundSynth::Samples SoundSynth::ambience() const {
    const float loopSeconds = 6.0f, fadeSeconds = 1.5f;
    auto s = crowd({.seconds = loopSeconds + fadeSeconds,
                    .voices = 28,
                    .pitchLo = 110,
                    .pitchHi = 320,
                    .glide = 0.0f,
                    .onsetSpread = 0.0f,
                    .syllableLo = 1.5f,
                    .syllableHi = 4.5f,
                    .formant1 = 600,
                    .formant2 = 1100,
                    .noiseHz = 450,
                    .noiseQ = 0.5f,
                    .noiseLevel = 1.6f,
                    .envelope = [](float t) { return 1 + 0.15f * std::sin(kTwoPi * 0.23f * t); }},
                   seedFor("ambience"));
    auto loop = crossfadeLoop(s, static_cast<std::size_t>(loopSeconds * kRate));
    normalise(loop, 0.35f);
    return loop;
}

}  // namespace velmora
