/*
 * Feeds made-up two-grey frames to showsContent to pin down how many pixels must differ, and by
 * how much, before a frame counts as showing something.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/FrameContent.h"

namespace {

// A 100×100 frame of one grey with `marked` pixels of another.
std::vector<std::uint8_t> frame(std::uint8_t ground, std::uint8_t mark, int marked) {
    std::vector<std::uint8_t> rgba(100 * 100 * 4, 255);
    // The marked pixels fill the frame from its first row on; alpha stays 255 throughout.
    for (int i = 0; i < 100 * 100; ++i) {
        const std::uint8_t v = i < marked ? mark : ground;
        rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = v;
    }
    return rgba;
}

TEST(FrameContentTest, AFrameShowsContentOnlyWhereEnoughOfItStandsOut) {
    const struct {
        const char* what;
        std::uint8_t ground, mark;
        int marked;
        bool content;
    } cases[] = {
        {"a blank clear", 20, 20, 0, false},
        {"a form behind a fade at nine tenths", 10, 35, 3000, false},
        {"a form", 20, 240, 3000, true},
        {"dark text on a light screen", 230, 30, 60, true},
        {"a few stray pixels", 20, 255, 40, false},
        {"half and half", 0, 255, 5000, true},
    };
    // Of 10,000 pixels, 60 strong ones are enough and 40 are not, while 3,000 that differ by just
    // 25 still fail.
    for (const auto& c : cases) EXPECT_EQ(engine::showsContent(frame(c.ground, c.mark, c.marked)), c.content) << c.what;
    EXPECT_FALSE(engine::showsContent({}));
}

}  // namespace
