/*
 * Renders the ball contacts, the click and the whistle as float samples, and turns any known sound
 * name into a finished clip. make() finds the name in a table of member functions, runs that
 * recipe and wraps the samples at kSampleRate. The recipes here take their noise seed from
 * seedFor(), so a result depends only on the sound's name and the constructor's seed. The three
 * contacts are just parameters for thump(), while click and whistle are built sample by sample.
 * Lengths must agree with the counts in SoundBank::frameCounts().
 */
#include "game/feedback/SoundSynth.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Biquad.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Shaping.h"
#include "engine/audio/synth/Thump.h"
#include "engine/platform/Log.h"

namespace velmora {

using namespace engine::synth;

namespace {

constexpr float kRate = static_cast<float>(SoundSynth::kSampleRate);

// The product is truncated, not rounded: 0.06 s gives 2646 frames and 0.75 s gives 33075, the
// counts SoundBank lists for click and whistle.
std::size_t frames(float seconds) { return static_cast<std::size_t>(seconds * kRate); }

}  // namespace

const std::vector<std::string>& SoundSynth::names() {
    static const std::vector<std::string> all{"kick",  "reception", "groundHit", "coin",    "goal",    "fail",
                                              "cheer", "groan",     "click",     "whistle", "ambience"};
    return all;
}

std::uint64_t SoundSynth::seedFor(std::string_view name) const {
    std::uint64_t h = 1469598103934665603ULL;  // FNV-1a: stable across runs and compilers
    // The cast stops characters above 127 from sign-extending into the high bits, so the hash is
    // the same whether char is signed or not.
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    // An odd multiplier maps different seeds to different values modulo 2^64, so two seeds never
    // share a noise seed for the same name.
    return h ^ (seed_ * 0x9E3779B97F4A7C15ULL);
}

std::shared_ptr<const engine::AudioClip> SoundSynth::make(std::string_view name) const {
    // The keys view string literals, which live as long as the program, so the static table can
    // hold views without owning any text.
    static const std::map<std::string_view, Samples (SoundSynth::*)() const> makers{
        {"kick", &SoundSynth::kick},       {"reception", &SoundSynth::reception}, {"groundHit", &SoundSynth::groundHit},
        {"coin", &SoundSynth::coin},       {"goal", &SoundSynth::goal},           {"fail", &SoundSynth::fail},
        {"cheer", &SoundSynth::cheer},     {"groan", &SoundSynth::groan},         {"click", &SoundSynth::click},
        {"whistle", &SoundSynth::whistle}, {"ambience", &SoundSynth::ambience}};
    auto it = makers.find(name);
    if (it == makers.end()) {
        engine::Log::warning("SoundSynth: unknown sound '" + std::string(name) + "'");
        return nullptr;
    }
    // The recipe runs here, before make() returns. SoundBank puts the cost off by calling make()
    // from inside the clip's render callback.
    return std::make_shared<const engine::AudioClip>(std::string(name), std::invoke(it->second, this), kSampleRate);
}

// The contact with the shortest sweepTau and the highest tickLevel and drive of the three. Its
// 0.28 s is 12348 frames, so a new length needs a new SoundBank entry as well.
SoundSynth::Samples SoundSynth::kick() const {
    return thump({.seconds = 0.28f,
                  .baseHz = 58,
                  .sweepHz = 150,
                  .sweepTau = 0.022f,
                  .bodyTau = 0.07f,
                  .attack = 0.0015f,
                  .scuffHz = 1800,
                  .scuffTau = 0.012f,
                  .scuffLevel = 0.9f,
                  .tickLevel = 1.2f,
                  .tickTau = 0.004f,
                  .drive = 1.8f,
                  .peak = 0.6f},
                 kRate, seedFor("kick"));
}

SoundSynth::Samples SoundSynth::reception() const {
    return thump({.seconds = 0.2f,
                  .baseHz = 75,
                  .sweepHz = 70,
                  .sweepTau = 0.03f,
                  .bodyTau = 0.045f,
                  .attack = 0.004f,
                  .scuffHz = 900,
                  .scuffTau = 0.02f,
                  .scuffLevel = 0.6f,
                  .tickLevel = 0.15f,
                  .tickTau = 0.003f,
                  .drive = 1.0f,
                  .peak = 0.45f},
                 kRate, seedFor("reception"));
}

// The lowest baseHz and the longest sweepTau and bodyTau of the three contacts, with the strongest
// scuffLevel.
SoundSynth::Samples SoundSynth::groundHit() const {
    return thump({.seconds = 0.35f,
                  .baseHz = 45,
                  .sweepHz = 55,
                  .sweepTau = 0.04f,
                  .bodyTau = 0.09f,
                  .attack = 0.002f,
                  .scuffHz = 420,
                  .scuffTau = 0.05f,
                  .scuffLevel = 1.4f,
                  .tickLevel = 0.4f,
                  .tickTau = 0.01f,
                  .drive = 1.3f,
                  .peak = 0.4f},
                 kRate, seedFor("groundHit"));
}

SoundSynth::Samples SoundSynth::click() const {
    Noise noise(seedFor("click"));
    auto air = Biquad::highpass(kRate, 3000.0f);
    Samples s(frames(0.06f));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Only the tone gets the 0.5 ms rise; the noise has none, and its 2 ms decay against the
        // tone's 8 ms confines it to the onset.
        s[i] = std::sin(kTwoPi * 1800.0f * t) * decay(t, 0.008f) * rise(t, 0, 0.0005f) +
               air.process(noise.next()) * decay(t, 0.002f) * 0.3f;
    }
    normalise(s, 0.5f);
    fadeTail(s, kRate, 0.005f);
    return s;
}

// A pea whistle: a high tone the rattling pea chops at ~38 Hz, with some breath around it.
SoundSynth::Samples SoundSynth::whistle() const {
    Noise noise(seedFor("whistle"));
    auto breath = Biquad::bandpass(kRate, 2900.0f, 4.0f);
    const float seconds = 0.75f;
    Samples s(frames(seconds));
    float phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float trill = std::sin(kTwoPi * 38.0f * t);
        // Pitch is added up as phase because it changes over time, between 2810 and 2990 Hz.
        // Computing sin(2*pi*f*t) with a moving f would make the pitch swing grow with t.
        phase += (2900.0f + 90.0f * trill) / kRate;
        // The clamp ramps down over the last 60 ms: still 1 at 0.69 s, 0.5 at 0.72 s and 0 at 0.75
        // s. That is why no fadeTail follows.
        const float env = rise(t, 0, 0.015f) * std::clamp((seconds - t) / 0.06f, 0.0f, 1.0f);
        const float tone = std::sin(kTwoPi * phase) + 0.12f * std::sin(2 * kTwoPi * phase);
        // The trill moves loudness between 0.5 and 1.0 in step with the pitch, and the breath
        // passes through the same envelope.
        s[i] = env * ((0.75f + 0.25f * trill) * tone + 0.5f * breath.process(noise.next()));
    }
    normalise(s, 0.7f);
    return s;
}

}  // namespace velmora
