#include "levelrun/StoredSolutions.h"

#include <cstdio>

#include "game/data/GameAssets.h"
#include "levelrun/LevelRun.h"

namespace velmora {

std::filesystem::path StoredSolutions::fileFor(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level%02d.json", level + 1);
    return GameAssets::defaultFolder() / "solutions" / name;
}

bool StoredSolutions::wins(int level) {
    const auto swipes = LevelRun::fromFile(fileFor(level).string());
    LevelRun run(level);
    run.setSwipes(swipes);
    const double last = swipes.empty() ? 0.0 : swipes.back().t;
    run.runToOutcome(last + kReplaySeconds);
    return run.passed();
}

}  // namespace velmora
