#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// Summary of a series of frame times in milliseconds. The p99 is the nearest-rank one: the
// smallest time that at least 99 % of the frames do not exceed.
struct FrameStats {
    std::size_t count = 0;
    double mean = 0.0;
    double p99 = 0.0;
    double worst = 0.0;

    static FrameStats of(std::vector<float> milliseconds);
};

}  // namespace engine
