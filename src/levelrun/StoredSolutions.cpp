/*
 * Finds a level's stored swipes and replays them in a fresh LevelRun, moved by whole frames, to
 * tell whether they still win.
 */
#include "levelrun/StoredSolutions.h"

#include <cstdio>

#include "game/data/GameAssets.h"

namespace velmora {

std::filesystem::path StoredSolutions::fileFor(int level) {
    char name[32];
    // Levels count from 0 and files from 1, so level 0 reads level01.json.
    std::snprintf(name, sizeof name, "level%02d.json", level + 1);
    return GameAssets::defaultFolder() / "solutions" / name;
}

bool StoredSolutions::wins(int level, LevelStart start, int shiftFrames) {
    return wins(level, LevelRun::fromFile(fileFor(level).string()), start, shiftFrames);
}

bool StoredSolutions::wins(int level, const std::vector<PlannedSwipe>& swipes, LevelStart start, int shiftFrames) {
    std::vector<PlannedSwipe> shifted = swipes;
    for (PlannedSwipe& s : shifted) s.t += shiftFrames * LevelRun::kFrame;
    // The fixed seed leaves the swipes, the start and the shift as the only things that differ
    // between replays of a level.
    LevelRun run(level, 1, start);
    run.setSwipes(shifted);
    const double last = shifted.empty() ? 0.0 : shifted.back().t;
    run.runToOutcome(last + kReplaySeconds);
    return run.passed();
}

std::vector<int> StoredSolutions::losingShifts(int level, const std::vector<PlannedSwipe>& swipes) {
    std::vector<int> out;
    for (int shift = kEarliestShift; shift <= kLatestShift; ++shift)
        if (!wins(level, swipes, LevelStart::Menu, shift)) out.push_back(shift);
    return out;
}

}  // namespace velmora
