#pragma once
#include <cstdint>
#include <functional>
#include <random>

namespace engine {

// The one seedable random source of the game.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void seed(std::uint64_t s) { engine_.seed(s); }

    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

    // Tests may script the draws: when set, every integer draw takes the next scripted value
    // (clamped into the requested range) and float draws return the scripted value / 1000.
    void script(std::function<int()> next) { scripted_ = std::move(next); }

  private:
    std::mt19937_64 engine_;
    std::function<int()> scripted_;
};

}  // namespace engine
