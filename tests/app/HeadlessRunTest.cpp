/*
 * Runs the game headless with different arguments and checks its exit status, its messages and the
 * trace it writes. Trace lines go through parseTrace, which checks their form, and scenesLoaded
 * reduces the events to the order in which scenes came up. Each test has its own data folder, so
 * settings and logs of one run do not reach another. The runs meant to fail expect status 1 and a
 * message naming the file or field at fault.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/VelmoraProcess.h"
#include "engine/platform/SqliteSettingsStore.h"

using app_tests::readFile;
using app_tests::runVelmora;
using app_tests::TempFolder;
using nlohmann::json;

namespace {

std::vector<json> parseTrace(const std::vector<std::string>& lines) {
    std::vector<json> events;
    for (const std::string& line : lines) {
        // With exceptions off, a malformed line parses to a discarded value, which the object
        // check reports; the loop then goes on to the remaining lines.
        const json e = json::parse(line, nullptr, false);
        EXPECT_TRUE(e.is_object()) << "not a JSON object: " << line;
        if (!e.is_object()) continue;
        // contains comes first because e is const, and operator[] on a const object must not be
        // given a missing key.
        EXPECT_TRUE(e.contains("t") && e["t"].is_number()) << line;
        EXPECT_TRUE(e.contains("event") && e["event"].is_string()) << line;
        events.push_back(e);
    }
    return events;
}

std::vector<std::string> scenesLoaded(const std::vector<json>& events) {
    std::vector<std::string> scenes;
    for (const json& e : events)
        if (e.value("event", "") == "sceneLoaded") scenes.push_back(e.value("scene", ""));
    return scenes;
}

TEST(HeadlessRun, TracesTheStartUpScenesAsJsonLinesOnStdout) {
    TempFolder data;
    // The default profile's consent form answers headless after about 1.5 s (a decline, which
    // still lets ads come), the cold-start app-open ad holds the plugin scene for 4.5 s of the
    // run clock, and the plugin scene hands over to the game 3 s of game time after it loaded.
    const auto r = runVelmora({"--headless", "--seconds", "11", "--trace", "-", "--data-dir", data.path().string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto events = parseTrace(r.outLines());
    EXPECT_EQ(scenesLoaded(events), (std::vector<std::string>{"ConsentScene", "PluginScene", "MainMenu"}));
    double last = 0.0;
    double plugin = -1.0;
    for (const json& e : events) {
        EXPECT_GE(e["t"].get<double>(), last);
        last = e["t"].get<double>();
        if (e["event"] == "sceneLoaded" && e["scene"] == "PluginScene") plugin = last;
        if (e["event"] == "sceneLoaded" && e["scene"] == "MainMenu") {
            // Two clocks are compared: "t" runs on through the ad, "game" stands still. With the
            // plugin scene loaded at 1.5, the game scene is due at t = 1.5 + 3.0 + 4.5 = 9.0 but
            // at game = 4.5.
            EXPECT_NEAR(last, plugin + 3.0 + 4.5, 0.05);
            EXPECT_NEAR(e["game"].get<double>(), plugin + 3.0, 0.05);
        }
    }
    EXPECT_LE(last, 11.0);
    EXPECT_NE(readFile(data.path() / "velmora.log").find("starting"), std::string::npos);
}

TEST(HeadlessRun, StartsInTheNamedSceneAndTracesToAFile) {
    TempFolder data;
    const auto trace = data.path() / "trace.jsonl";
    const auto r = runVelmora({"--headless", "--seconds", "1", "--scene", "MainMenu", "--level", "4", "--trace",
                               trace.string(), "--data-dir", data.path().string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
    // A single entry shows that --scene bypasses the consent and plugin scenes.
    EXPECT_EQ(scenesLoaded(parseTrace(app_tests::splitLines(app_tests::readFile(trace)))),
              (std::vector<std::string>{"MainMenu"}));
}

TEST(HeadlessRun, BadInputScriptStopsWithTheFieldNamed) {
    TempFolder data;
    const auto script = data.path() / "input.json";
    // The script is well-formed JSON, so the run has to stop on the content of "points", not on
    // parsing.
    std::ofstream(script) << R"({"swipes": [{"t": 1, "points": [[0, 0]], "duration": 0.3}]})";
    const auto r =
        runVelmora({"--headless", "--seconds", "1", "--input", script.string(), "--data-dir", data.path().string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("input.json: swipes[0].points:"), std::string::npos) << r.err;
}

TEST(HeadlessRun, AnInputThatIsNotARegularFileStopsTheRunNamingIt) {
    TempFolder data;
    // /dev/zero never reaches an end, so reading it whole would not finish.
    const auto r =
        runVelmora({"--headless", "--seconds", "1", "--input", "/dev/zero", "--data-dir", data.path().string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("velmora: error: /dev/zero: not a regular file"), std::string::npos) << r.err;
}

// The store bounds nothing, so a damaged one may hold the largest int; the level label adds one.
TEST(HeadlessRun, TheLargestStoredLevelAndKeyCountStartALevel) {
    TempFolder data;
    {
        // The inner scope ends this store's lifetime before the game opens the same settings.db.
        auto store = engine::SqliteSettingsStore::open(data.path() / "settings.db");
        ASSERT_TRUE(store);
        store->setInt("currentLevel", std::numeric_limits<int>::max());
        store->setInt("CollectedRewardKeys", std::numeric_limits<int>::max());
    }
    // --level is left out so that the stored currentLevel decides which level is built.
    const auto r = runVelmora(
        {"--headless", "--seconds", "1", "--scene", "MainMenu", "--trace", "-", "--data-dir", data.path().string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("levelBuilt"), std::string::npos) << r.out;
}

TEST(HeadlessRun, AFailedTraceWriteExitsOne) {
    TempFolder data;
    // /dev/full can be opened but refuses writes for lack of space, so the error comes from
    // writing the trace, not from opening it.
    const auto r =
        runVelmora({"--headless", "--seconds", "1", "--trace", "/dev/full", "--data-dir", data.path().string()});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("velmora: error: cannot write the trace to /dev/full: No space left on device"),
              std::string::npos)
        << r.err;
}

}  // namespace
