#pragma once
#include <cstdint>

namespace engine::synth {

// Seeded white noise (xorshift64*): the same seed gives the same sound on every machine.
class Noise {
  public:
    explicit Noise(std::uint64_t seed) : state_(mix(seed)) {}

    float next() {  // uniform in [-1, 1)
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        const std::uint64_t r = state_ * 0x2545F4914F6CDD1DULL;
        return static_cast<float>(r >> 40) / static_cast<float>(1 << 23) - 1.0f;
    }
    float uniform(float lo, float hi) { return lo + (next() * 0.5f + 0.5f) * (hi - lo); }

  private:
    // splitmix64 finaliser, so neighbouring seeds start far apart and never at zero
    static std::uint64_t mix(std::uint64_t x) {
        x += 0x9E3779B97F4A7C15ULL;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
        x ^= x >> 31;
        return x ? x : 1;
    }
    std::uint64_t state_;
};

}  // namespace engine::synth
