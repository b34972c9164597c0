#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/VelmoraProcess.h"
#include "engine/platform/Log.h"
#include "levelrun/LevelRun.h"
#include "levelrun/StoredSolutions.h"

namespace app_tests {

// Writes the level's stored winning input to `file`, later by `delay`: how long the scenes before
// the level take in the run it is written for.
inline void writeDelayedInput(const std::filesystem::path& file, int level, double delay) {
    engine::LogCapture quiet;
    std::vector<velmora::PlannedSwipe> swipes =
        velmora::LevelRun::fromFile(velmora::StoredSolutions::fileFor(level).string());
    for (auto& s : swipes) s.t += delay;
    std::ofstream(file) << velmora::LevelRun::toJson(swipes);
}

// For a run of the game binary from its first scene with the default SDK profile.
inline void writePlainStartInput(const std::filesystem::path& file, int level) {
    engine::LogCapture quiet;
    writeDelayedInput(file, level, velmora::LevelRun(level, 1, velmora::LevelStart::Plain).startDelay());
}

// How long a plain start on this data folder with this profile takes to reach the game scene's
// first frame: the consent answer (asked on a first launch, remembered after) and the SDK
// start-ups decide it. Measured on a copy of the folder, so the run that counts is still the
// folder's next launch.
inline double measuredPlainStartDelay(const TempFolder& data, const std::filesystem::path& profile,
                                      const std::string& now) {
    TempFolder scratch;
    std::filesystem::copy(data.path(), scratch.path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    const auto r = runVelmora({"--headless", "--seconds", "8", "--trace", "-", "--data-dir", scratch.path().string(),
                               "--now", now, "--sdk-profile", profile.string()});
    for (const std::string& line : r.outLines()) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.value("event", "") == "sceneLoaded" && j.value("scene", "") == "MainMenu")
            return j["t"].get<double>() - velmora::LevelRun::kFrame;
    }
    ADD_FAILURE() << "the game scene never loaded";
    return 0.0;
}

}  // namespace app_tests
