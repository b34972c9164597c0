/*
 * Filters a signal one sample at a time, with coefficients computed once by a factory function and
 * the last two inputs and outputs kept as state. Because of that state, each signal needs its own
 * instance, fed in order.
 */
#pragma once
#include <cmath>
#include <numbers>

namespace engine::synth {

// Second-order filter (the usual audio cookbook forms), direct form I.
class Biquad {
  public:
    static Biquad lowpass(float sampleRate, float hz, float q = 0.7071f) { return make(sampleRate, hz, q, Kind::Low); }
    static Biquad highpass(float sampleRate, float hz, float q = 0.7071f) {
        return make(sampleRate, hz, q, Kind::High);
    }
    // Peak gain 1 at the centre frequency.
    static Biquad bandpass(float sampleRate, float hz, float q) { return make(sampleRate, hz, q, Kind::Band); }

    float process(float x) {
        const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        // Older values shift first; overwriting x1_ before this would lose the previous input.
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    enum class Kind { Low, High, Band };
    // Needs hz between 0 and half of sampleRate, and q above 0, which keep alpha positive and the
    // filter stable.
    static Biquad make(float sampleRate, float hz, float q, Kind kind) {
        const float w = 2.0f * std::numbers::pi_v<float> * hz / sampleRate;
        const float cw = std::cos(w), alpha = std::sin(w) / (2.0f * q);
        float b0 = 0, b1 = 0, b2 = 0;
        switch (kind) {
            case Kind::Low: b0 = b2 = (1 - cw) / 2, b1 = 1 - cw; break;
            case Kind::High: b0 = b2 = (1 + cw) / 2, b1 = -(1 + cw); break;
            case Kind::Band: b0 = alpha, b1 = 0, b2 = -alpha; break;
        }
        // For example, a default lowpass at a quarter of the sample rate has cw = 0 and alpha =
        // 0.7071, so b0_ becomes 0.5 / 1.7071 = 0.293.
        const float a0 = 1 + alpha;
        Biquad f;
        f.b0_ = b0 / a0, f.b1_ = b1 / a0, f.b2_ = b2 / a0;
        f.a1_ = -2 * cw / a0, f.a2_ = (1 - alpha) / a0;
        return f;
    }
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace engine::synth
