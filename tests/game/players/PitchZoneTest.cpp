#include <gtest/gtest.h>

#include "game/players/PitchZone.h"

using velmora::PitchZone;

TEST(PitchZone, RowsAndColumnsFromTheStartPosition) {
    struct Case {
        glm::vec3 start;
        int xDown, xUp, zRight, zLeft;
    } cases[] = {
        {{-20, 0, -35}, -30, -13, -40, -30},
        {{-5, 0, 4}, -13, -7, -10, 0},      // row 0 takes x from -12 up, its band ends at -7
        {{-12, 0, 15}, -13, -7, -20, -10},  // +15 and -15 share a column
        {{-12.01f, 0, -15}, -30, -13, -20, -10},
        {{-49, 0, -5}, -50, -30, -10, 0},
        {{-49.5f, 0, -5}, -87, -50, -10, 0},
        {{-87.5f, 0, -5}, -100, -87, -10, 0},
        {{-100, 0, -5}, -100, -87, -10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.x);
        PitchZone zone;
        zone.SelectZone(c.start);
        EXPECT_EQ(zone.xDown, c.xDown);
        EXPECT_EQ(zone.xUp, c.xUp);
        EXPECT_EQ(zone.zRight, c.zRight);
        EXPECT_EQ(zone.zLeft, c.zLeft);
    }
}

// A mate placed behind the last row keeps to the last band: limits of 0 would send it the
// length of the pitch onto the goal line.
TEST(PitchZone, BeyondTheLastRowKeepsTheLastBand) {
    PitchZone zone;
    zone.SelectZone({-101, 0, -5});
    EXPECT_EQ(zone.xDown, -100);
    EXPECT_EQ(zone.xUp, -87);
}
