#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/VelmoraProcess.h"
#include "scenarios/ScenarioWorld.h"
#include "scenes/level/PitchGeometry.h"

using app_tests::readFile;
using app_tests::runVelmora;
using app_tests::TempFolder;
using nlohmann::json;

namespace {

// Level 1's one mate holds the ball here; the swipe starts just in front of him.
const glm::vec3 kTouch{-15.7f, 0.0f, -25.3f};
const glm::vec3 kGoalMouth{velmora::pitch::kGoalLineX + 1.0f, 1.0f, velmora::pitch::kCentreZ};

// The shot as an input file for the executable: the pixel points come from the scene itself, run
// in-process on the same headless screen, so the file follows the camera wherever it is placed.
std::string shotScript() {
    testing_support::ScenarioWorld world(0);
    const glm::vec2 from = world.screenOf(kTouch), to = world.screenOf(kGoalMouth);
    std::ostringstream out;
    out << R"({"swipes": [{"t": 0.15, "duration": 0.35, "points": [[)" << from.x << ", " << from.y << "], [" << to.x
        << ", " << to.y << "]]}]}";
    return out.str();
}

// One headless run of the first level with the shot; returns the trace file's bytes.
std::string tracedRun(const std::filesystem::path& script, const std::string& seed) {
    TempFolder data;
    const auto trace = data.path() / "trace.jsonl";
    const auto r =
        runVelmora({"--headless", "--seed", seed, "--level", "0", "--scene", "MainMenu", "--seconds", "9", "--input",
                    script.string(), "--trace", trace.string(), "--data-dir", data.path().string()});
    EXPECT_EQ(r.status, 0) << r.err;
    return readFile(trace);
}

class Determinism : public ::testing::Test {
  protected:
    void SetUp() override { std::ofstream(script_) << shotScript(); }

    TempFolder folder_;
    std::filesystem::path script_ = folder_.path() / "shot.json";
};

TEST_F(Determinism, TheSameSeedAndInputGiveTheSameTraceByteForByte) {
    const std::string first = tracedRun(script_, "7");
    const std::string second = tracedRun(script_, "7");
    EXPECT_NE(first.find("\"event\":\"Onpassed\""), std::string::npos) << "the scripted shot did not score:\n" << first;
    EXPECT_EQ(first, second);
}

TEST_F(Determinism, AnotherSeedStillTracesWellFormedJsonLines) {
    const auto lines = app_tests::splitLines(tracedRun(script_, "12345"));
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        const json e = json::parse(line, nullptr, false);
        ASSERT_TRUE(e.is_object()) << "not a JSON object: " << line;
        EXPECT_TRUE(e.contains("t") && e["t"].is_number()) << line;
        EXPECT_TRUE(e.contains("event") && e["event"].is_string()) << line;
    }
}

}  // namespace
