#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "levelrun/LevelRun.h"
#include "levelrun/StoredSolutions.h"

namespace app_tests {

// Writes the level's stored winning input to `file`, later by as much as a plain start's scenes
// take before the level plays, for a run of the game binary from its first scene.
inline void writePlainStartInput(const std::filesystem::path& file, int level) {
    engine::LogCapture quiet;
    std::vector<velmora::PlannedSwipe> swipes =
        velmora::LevelRun::fromFile(velmora::StoredSolutions::fileFor(level).string());
    const double delay = velmora::LevelRun(level, 1, velmora::LevelStart::Plain).startDelay();
    for (auto& s : swipes) s.t += delay;
    std::ofstream(file) << velmora::LevelRun::toJson(swipes);
}

}  // namespace app_tests
