/*
 * Draws integers and floats from one seeded engine, or from the scripted callback when one is set,
 * which leaves the engine untouched.
 */
#include "engine/platform/Random.h"

#include <algorithm>

namespace engine {

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    if (scripted_) return std::clamp(scripted_(), minInclusive, maxExclusive - 1);
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(engine_);
}

float Random::range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // A scripted 250 gives 0.25 in [0, 1], and 1500 is clamped to 1.
    if (scripted_) return std::clamp(static_cast<float>(scripted_()) / 1000.0f, minInclusive, maxInclusive);
    // Closed range: draw on a 2^24 grid including both ends.
    std::uniform_int_distribution<std::uint32_t> d(0, 1u << 24);
    // A float holds every integer up to 2^24 exactly, so u can be exactly 0 or 1.
    const float u = static_cast<float>(d(engine_)) / static_cast<float>(1u << 24);
    return minInclusive + (maxInclusive - minInclusive) * u;
}

}  // namespace engine
