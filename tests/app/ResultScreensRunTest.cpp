#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/VelmoraProcess.h"
#include "engine/platform/Log.h"
#include "engine/platform/SqliteSettingsStore.h"
#include "levelrun/LevelRun.h"
#include "levelrun/StoredSolutions.h"

using namespace velmora;
using nlohmann::json;

namespace {

// Seconds from the ball's outcome to its screen (the state driver's waits), and a little more.
constexpr double kPassedScreen = 5.0 + 0.5;
constexpr double kFailedScreen = 0.75 + 0.5;

// A kick from the first level's kicker far to the right: out of play, a failure.
const std::vector<PlannedSwipe> kMiss = {{0.45, {{222.8f, 1182.0f}, {1080.0f, 600.0f}}, 0.35}};

struct Outcome {
    double at = -1.0;  // when the ball's outcome came, on the run's clock
};

// Plays the first level in this process with these swipes; when the outcome came.
Outcome outcomeOf(const std::vector<PlannedSwipe>& swipes) {
    engine::LogCapture quiet;
    LevelRun run(0);
    run.setSwipes(swipes);
    run.runToOutcome(StoredSolutions::kReplaySeconds);
    return {run.passed() || run.failed() ? run.time() : -1.0};
}

struct BinaryRun {
    app_tests::ProcessResult result;
    std::vector<json> events;
    int storedCoins = -1;
    int storedLevel = -1;

    std::vector<json> of(const std::string& name) const {
        std::vector<json> out;
        for (const json& e : events)
            if (e.value("event", "") == name) out.push_back(e);
        return out;
    }
};

// The game binary from the game scene at the first level: the swipes, then a tap on a screen's
// button by name; stops a few seconds after the tap.
BinaryRun playAndTap(const std::vector<PlannedSwipe>& swipes, const std::string& button, double tapAt) {
    app_tests::TempFolder data;
    json input = json::parse(LevelRun::toJson(swipes));
    input["taps"] = json::array({{{"t", tapAt}, {"tap", button}}});
    const auto file = data.path() / "input.json";
    std::ofstream(file) << input.dump();
    BinaryRun run;
    run.result = app_tests::runVelmora({"--headless", "--scene", "MainMenu", "--level", "0", "--input", file.string(),
                                        "--seconds", std::to_string(tapAt + 4.0), "--trace", "-", "--data-dir",
                                        data.path().string()});
    for (const std::string& line : run.result.outLines()) run.events.push_back(json::parse(line, nullptr, false));
    auto store = engine::SqliteSettingsStore::open(data.path() / "settings.db");
    if (store) {
        run.storedCoins = store->getInt("coins", -1);
        run.storedLevel = store->getInt("currentLevel", -1);
    }
    return run;
}

// A stored winning input, then continue: the coins are paid once, the scene reloads once and the
// next level is built.
TEST(ResultScreensRun, AWinThenContinuePaysOnceAndBuildsTheNextLevel) {
    const auto swipes = LevelRun::fromFile(StoredSolutions::fileFor(0).string());
    const Outcome won = outcomeOf(swipes);
    ASSERT_GT(won.at, 0.0) << "the stored input no longer wins";
    const BinaryRun run = playAndTap(swipes, "NextBtn", won.at + kPassedScreen);
    ASSERT_EQ(run.result.status, 0) << run.result.err;

    ASSERT_EQ(run.of("OnLevelCompletePanel").size(), 1u);
    const auto added = run.of("addCoins");
    ASSERT_EQ(added.size(), 1u);
    const int paid = added[0]["amount"];
    EXPECT_GE(paid, 150);
    const auto credited = run.of("coinsCredited");
    ASSERT_EQ(credited.size(), 1u);
    EXPECT_EQ(credited[0]["total"], paid);
    EXPECT_EQ(run.of("sceneReload").size(), 1u);
    const auto built = run.of("levelBuilt");
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[1]["level"], 1);
    EXPECT_EQ(run.storedCoins, paid);
    EXPECT_EQ(run.storedLevel, 1);
}

// A miss, then retry: nothing is paid, the scene reloads once and the same level is built again.
TEST(ResultScreensRun, AFailureThenRetryRebuildsTheSameLevel) {
    const Outcome lost = outcomeOf(kMiss);
    ASSERT_GT(lost.at, 0.0) << "the miss no longer ends the level";
    const BinaryRun run = playAndTap(kMiss, "RetryBtn", lost.at + kFailedScreen);
    ASSERT_EQ(run.result.status, 0) << run.result.err;

    EXPECT_EQ(run.of("Onfailed").empty(), false);
    EXPECT_TRUE(run.of("OnLevelCompletePanel").empty());
    EXPECT_TRUE(run.of("coinsCredited").empty());
    EXPECT_EQ(run.of("sceneReload").size(), 1u);
    const auto built = run.of("levelBuilt");
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[1]["level"], 0);
    EXPECT_EQ(run.storedLevel, 0);
    EXPECT_LE(run.storedCoins, 0);
}

}  // namespace
