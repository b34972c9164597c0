#pragma once
#include <filesystem>
#include <vector>

#include "levelrun/LevelRun.h"

namespace velmora {

// The winning input stored for each level (assets/solutions/levelNN.json, NN from 01).
//
// A stored input must win when every swipe of it comes a few frames earlier or later, so that a
// player who repeats it wins too: physics steps at 50 Hz against 60 Hz frames, and six shifts
// in a row put the input on every one of the six ways the two clocks line up.
class StoredSolutions {
  public:
    static constexpr int kEarliestShift = -2;  // frames of 1/60 s the whole input is moved by
    static constexpr int kLatestShift = 3;
    static constexpr double kReplaySeconds = 60.0;

    static std::filesystem::path fileFor(int level);
    // Replays the stored input headless, moved by `shiftFrames`; true when it scores.
    static bool wins(int level, LevelStart start = LevelStart::Menu, int shiftFrames = 0);
    static bool wins(int level, const std::vector<PlannedSwipe>& swipes, LevelStart start = LevelStart::Menu,
                     int shiftFrames = 0);
    // The shifts from kEarliestShift to kLatestShift at which these swipes do not win.
    static std::vector<int> losingShifts(int level, const std::vector<PlannedSwipe>& swipes);
};

}  // namespace velmora
