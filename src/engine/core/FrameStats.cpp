#include "engine/core/FrameStats.h"

#include <algorithm>
#include <numeric>

namespace engine {

FrameStats FrameStats::of(std::vector<float> milliseconds) {
    FrameStats s;
    s.count = milliseconds.size();
    if (milliseconds.empty()) return s;
    s.mean = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / static_cast<double>(s.count);
    s.worst = *std::max_element(milliseconds.begin(), milliseconds.end());
    // ceil(0.99 n) in whole numbers, so no rounding of 0.99 n can move the rank.
    const std::size_t rank = (99 * s.count + 99) / 100;
    auto at = milliseconds.begin() + static_cast<std::ptrdiff_t>(rank - 1);
    std::nth_element(milliseconds.begin(), at, milliseconds.end());
    s.p99 = *at;
    return s;
}

}  // namespace engine
