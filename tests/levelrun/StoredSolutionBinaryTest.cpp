#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/VelmoraProcess.h"
#include "engine/platform/Log.h"
#include "levelrun/LevelRun.h"
#include "levelrun/StoredSolutions.h"

using namespace velmora;

namespace {

constexpr int kLevel = 17;  // "Shadow Marker": three kicks past a marking defender

// The level played by the game binary with the stored input, as much later as the start-up
// scenes take when there are any; true when it scores.
bool binaryWins(bool plainStart) {
    engine::LogCapture quiet;
    std::vector<PlannedSwipe> swipes = LevelRun::fromFile(StoredSolutions::fileFor(kLevel).string());
    const double delay = plainStart ? LevelRun(kLevel, 1, LevelStart::Plain).startDelay() : 0.0;
    for (PlannedSwipe& s : swipes) s.t += delay;
    app_tests::TempFolder data;
    const auto input = data.path() / "input.json";
    std::ofstream(input) << LevelRun::toJson(swipes);
    std::vector<std::string> args = {"--headless",
                                     "--level",
                                     std::to_string(kLevel),
                                     "--input",
                                     input.string(),
                                     "--seconds",
                                     std::to_string(swipes.back().t + 15.0),
                                     "--trace",
                                     "-",
                                     "--data-dir",
                                     data.path().string()};
    if (!plainStart) args.insert(args.end(), {"--scene", "MainMenu"});
    const auto r = app_tests::runVelmora(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out.find("\"event\":\"Onpassed\"") != std::string::npos;
}

// The game itself, not only the in-process runner, plays a stored input the same whether it
// starts in the game scene or through the consent and plugin scenes.
TEST(StoredSolutionBinary, TheGameWinsWithAStoredInputFromEitherStart) {
    EXPECT_TRUE(binaryWins(false)) << "with --scene MainMenu";
    EXPECT_TRUE(binaryWins(true)) << "from a plain start";
}

}  // namespace
