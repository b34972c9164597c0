#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/VelmoraProcess.h"
#include "engine/platform/Log.h"
#include "levelrun/LevelRun.h"
#include "levelrun/StoredSolutions.h"

using namespace velmora;
using nlohmann::json;

namespace {

constexpr double kPassedScreen = 5.0 + 0.5;  // the state driver's wait after a goal, and a little more
constexpr double kFailedScreen = 0.75 + 0.5;
constexpr const char* kStart = "2026-03-14T09:30:00Z";

// The first level's kicker kicks far to the right: out of play, a failure.
const std::vector<PlannedSwipe> kMiss = {{0.45, {{222.8f, 1182.0f}, {1080.0f, 600.0f}}, 0.35}};

std::vector<PlannedSwipe> stored(int level) { return LevelRun::fromFile(StoredSolutions::fileFor(level).string()); }

void append(json& swipes, const std::vector<PlannedSwipe>& add, double offset) {
    for (PlannedSwipe s : add) {
        s.t += offset;
        swipes.push_back(json::parse(LevelRun::toJson({s}))["swipes"][0]);
    }
}

// From the game's first scene: the first level missed, its failed screen's retry, the first level
// won, its complete screen's continue, the second level won and its complete screen. The input
// for the executable, timed by the same play in this process, and the run's length.
double writeTwoLevelInput(const std::filesystem::path& file) {
    engine::LogCapture quiet;
    json swipes = json::array(), taps = json::array();
    LevelRun run(0, 31, LevelStart::Plain);
    auto playAndTap = [&](const std::vector<PlannedSwipe>& input, const std::string& button, double screen) {
        append(swipes, input, run.startDelay());
        run.setSwipes(input);
        run.runToOutcome(StoredSolutions::kReplaySeconds);
        run.runUntil(run.time() + screen);
        taps.push_back({{"t", run.runtime().time().realTime}, {"tap", button}});
        run.tap(button);
        return run.continueIntoReload(30.0);
    };
    EXPECT_TRUE(playAndTap(kMiss, "RetryBtn", kFailedScreen));
    EXPECT_TRUE(playAndTap(stored(0), "NextBtn", kPassedScreen));
    append(swipes, stored(1), run.startDelay());
    run.setSwipes(stored(1));
    run.runToOutcome(StoredSolutions::kReplaySeconds);
    EXPECT_TRUE(run.passed()) << "the second level's stored input no longer wins after the screens";
    std::ofstream(file) << json{{"swipes", swipes}, {"taps", taps}}.dump();
    return run.runtime().time().realTime + kPassedScreen;
}

std::vector<std::string> tracedRun(const std::filesystem::path& input, double seconds) {
    app_tests::TempFolder data;
    const auto r = app_tests::runVelmora({"--headless", "--level", "0", "--seed", "31", "--now", kStart, "--input",
                                          input.string(), "--seconds", std::to_string(seconds), "--trace", "-",
                                          "--data-dir", data.path().string()});
    EXPECT_EQ(r.status, 0) << r.err;
    return r.outLines();
}

int countOf(const std::vector<std::string>& lines, const std::string& event) {
    int n = 0;
    for (const std::string& l : lines) n += l.find("\"event\":\"" + event + "\"") != std::string::npos;
    return n;
}

// Nothing is left out of the comparison: the headless clock and the wall clock given by --now
// both start at fixed instants, so even the SDK journal's wall-clock stamps match.
TEST(ScreensDeterminism, TwoLevelsAndTheScreensBetweenThemTraceTheSameLineForLine) {
    app_tests::TempFolder folder;
    const auto input = folder.path() / "two-levels.json";
    const double seconds = writeTwoLevelInput(input);
    const std::vector<std::string> first = tracedRun(input, seconds);
    const std::vector<std::string> second = tracedRun(input, seconds);

    // The run went where it was meant to: a failure and its retry, two wins, their screens.
    EXPECT_GE(countOf(first, "Onfailed"), 1);
    EXPECT_EQ(countOf(first, "Onpassed"), 2);
    EXPECT_EQ(countOf(first, "OnLevelCompletePanel"), 2);
    EXPECT_EQ(countOf(first, "coinsCredited"), 1);
    EXPECT_EQ(countOf(first, "levelBuilt"), 3);
    // From the first scene: the consent and plugin scenes, then the game scene three times, with
    // the SDK stand-ins' calls and callbacks all along.
    EXPECT_EQ(countOf(first, "sceneLoaded"), 5);
    EXPECT_GT(countOf(first, "sdk"), 0);

    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "trace line " << i + 1;
}

}  // namespace
