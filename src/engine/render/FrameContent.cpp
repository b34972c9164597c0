/*
 * Sorts a frame's pixels by brightness into a histogram, then counts how many lie far from the
 * median level.
 */
#include "engine/render/FrameContent.h"

#include <array>
#include <cstddef>

namespace engine {

namespace {

constexpr int kStandsOut = 40;
constexpr std::size_t kOneIn = 200;

}  // namespace

bool showsContent(const std::vector<std::uint8_t>& rgba) {
    const std::size_t pixels = rgba.size() / 4;
    if (pixels == 0) return false;
    std::array<std::size_t, 256> histogram{};
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t* p = &rgba[i * 4];
        // The weights add up to 256, so white gives 255 and the index stays inside the histogram.
        ++histogram[(p[0] * 77u + p[1] * 150u + p[2] * 29u) >> 8];
    }
    int median = 0;
    for (std::size_t below = 0; median < 255 && (below += histogram[median]) < (pixels + 1) / 2;) ++median;
    std::size_t standing = 0;
    for (int level = 0; level < 256; ++level)
        if (level < median - kStandsOut || level > median + kStandsOut) standing += histogram[level];
    // Multiplying avoids the rounding of a division: 1000 pixels need 5 standing out.
    return standing * kOneIn >= pixels;
}

}  // namespace engine
