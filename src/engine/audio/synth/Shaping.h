#pragma once
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

// Small shaping helpers shared by the synthesised sounds.
namespace engine::synth {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

inline float decay(float t, float tau) { return std::exp(-t / tau); }

// 0 before `start`, rising linearly to 1 over `attack` seconds.
inline float rise(float t, float start, float attack) { return std::clamp((t - start) / attack, 0.0f, 1.0f); }

inline float smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

// Scales the buffer so its loudest sample is `peak`.
inline void normalise(std::vector<float>& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::abs(v));
    if (m <= 0) return;
    const float k = peak / m;
    for (float& v : s) v *= k;
}

// Fades the last `seconds` to zero so a sound never ends on a click.
inline void fadeTail(std::vector<float>& s, float sampleRate, float seconds) {
    const auto n = std::min(s.size(), static_cast<std::size_t>(seconds * sampleRate));
    for (std::size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / n;
}

// Makes a seamless loop of `loopFrames` from a longer render: the extra tail is crossfaded
// (equal power, the two parts being uncorrelated) into the head, so the last sample runs
// straight on into the first.
inline std::vector<float> crossfadeLoop(const std::vector<float>& render, std::size_t loopFrames) {
    const std::size_t fade = render.size() - loopFrames;
    std::vector<float> out(render.begin(), render.begin() + static_cast<long>(loopFrames));
    for (std::size_t i = 0; i < fade; ++i) {
        const float x = static_cast<float>(i) / fade * std::numbers::pi_v<float> / 2;
        out[i] = render[i] * std::sin(x) + render[loopFrames + i] * std::cos(x);
    }
    return out;
}

// Naive sawtooth from a phase in [0, 1): voices are always filtered afterwards.
inline float saw(float phase) { return 2.0f * phase - 1.0f; }

}  // namespace engine::synth
