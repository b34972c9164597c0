#pragma once

namespace velmora {

// What the main menu's strip of level numbers shows for a stored level number n (0-based; the
// player sees n + 1): the batch of five that holds the last level finished, how many of its
// slots are finished, and which pair of environment pictures frames it.
//
// At every multiple of five the strip shows the batch just finished, all five slots marked,
// and turns over to the next batch one level later (n = 6 shows 6 to 10 with one mark). The
// menu once made n = 5 alone show the numbers 2 to 6 with no mark: five finished levels
// that looked unplayed, in a strip that matched no batch, while n = 10 showed its batch done.
struct LevelStrip {
    static constexpr int kBatch = 5;

    long long firstLevel = 1;  // the number the first slot shows, 1-based; wide so n + 5 never overflows
    int finishedSlots = 0;     // slots 0 .. finishedSlots - 1 are marked finished, the rest locked
    int environment = 0;       // left picture; the right one is environment + 1

    // environmentCount: how many environment pictures exist (at least 2). A negative n, which a
    // damaged store could hold, shows as a fresh install.
    static LevelStrip forLevel(int n, int environmentCount);
};

}  // namespace velmora
