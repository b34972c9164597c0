/*
 * Checks the wall clock's text form and its advance with frames. Parsing yields a UTC instant plus
 * an offset, and formatting takes the same pair back, so the tests compare whole strings and need
 * no real clock.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/platform/WallClock.h"

namespace {

using engine::WallClock;

TEST(WallClock, IsoTextReadsBackExactly) {
    for (const char* text : {"2026-01-01T09:00:00Z", "2024-02-29T23:59:59.5Z", "2026-07-04T12:30:00.000001+02:00",
                             "1999-12-31T18:00:00-05:30"}) {
        SCOPED_TRACE(text);
        const auto parsed = WallClock::parse(text);
        // The pointer-style reads below need a parsed value, so a refusal has to stop the test
        // here.
        ASSERT_TRUE(parsed);
        EXPECT_EQ(WallClock::format(parsed->utc, parsed->offset), text);
    }
}

TEST(WallClock, RefusesWhatIsNotAnInstant) {
    // February 30, hour 24, a time with no zone and an offset of 15 hours are refused, not rounded
    // or carried over.
    for (const char* text : {"", "yesterday", "2026-02-30T00:00:00Z", "2026-01-01T24:00:00Z", "2026-01-01T10:00:00",
                             "2026-01-01T10:00:00+15:00"})
        EXPECT_FALSE(WallClock::parse(text)) << text;
    EXPECT_TRUE(WallClock::parse("2026-03-01"));  // a date alone is midnight UTC
}

TEST(WallClock, FramesAdvanceItByTheirRealSecondsWithoutDrift) {
    engine::Runtime runtime;
    const auto start = runtime.app().clock().utcNow();
    EXPECT_EQ(runtime.app().clock().isoNow(), WallClock::kDefaultStart);
    runtime.time().timeScale = 0.0;  // held game time does not hold the wall clock
    for (int i = 0; i < 600; ++i) runtime.frame(1.0 / 60.0);
    // 600 frames of 1/60 s must add up to 10 s.
    EXPECT_DOUBLE_EQ(WallClock::secondsBetween(start, runtime.app().clock().utcNow()), 10.0);
}

TEST(WallClock, LocalTimeIsTheUtcTimeShiftedByTheOffset) {
    WallClock clock;
    const auto at = WallClock::parse("2026-05-01T22:30:00+03:00");
    clock.set(at->utc, at->offset);
    EXPECT_EQ(WallClock::format(clock.utcNow()), "2026-05-01T19:30:00Z");
    // localNow carries the shifted reading, so formatting it without an offset prints 22:30 with a
    // Z.
    EXPECT_EQ(WallClock::format(clock.localNow()), "2026-05-01T22:30:00Z");
    EXPECT_EQ(clock.isoNow(), "2026-05-01T22:30:00+03:00");
}

}  // namespace
