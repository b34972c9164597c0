#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/PlainStartInput.h"
#include "app/VelmoraProcess.h"

using app_tests::runVelmora;
using app_tests::TempFolder;

namespace {

constexpr int kLevel = 4;  // assets/solutions/level05.json
constexpr const char* kNow = "2026-01-01T09:00:00Z";

// The first trace line of an event (and, when given, of a "type"); null when none.
nlohmann::json firstEvent(const std::vector<std::string>& lines, const std::string& event,
                          const std::string& field = {}, const std::string& value = {}) {
    for (const std::string& line : lines) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || j.value("event", "") != event) continue;
        if (!field.empty() && j.value(field, "") != value) continue;
        return j;
    }
    return nullptr;
}

// A consenting player on a fresh install: the consent form, then the cold-start app-open ad
// holding the plugin scene, then the game scene.
std::filesystem::path acceptingProfile(const TempFolder& data) {
    const auto profile = data.path() / "profile.json";
    std::ofstream(profile) << R"({"consent": {"headlessAnswer": "accept"}})";
    return profile;
}

// The recipe in docs/input-scripts.md: read the game scene's time in the trace of a plain start, move the stored
// input by it less one frame, and the level is won from a plain start, the app-open ad included.
TEST(PlainStartRecipe, TheStoredInputMovedByTheGameScenesTraceTimeWinsPastTheAppOpenAd) {
    TempFolder data;
    const auto profile = acceptingProfile(data);
    TempFolder scratch;
    std::filesystem::copy(data.path(), scratch.path(), std::filesystem::copy_options::recursive);
    const auto measured = runVelmora({"--headless", "--seconds", "12", "--trace", "-", "--data-dir",
                                      scratch.path().string(), "--now", kNow, "--sdk-profile", profile.string()});
    ASSERT_EQ(measured.status, 0) << measured.err;
    const auto lines = measured.outLines();
    const auto appOpen = firstEvent(lines, "ShowAd", "type", "OPEN_AD");
    const auto game = firstEvent(lines, "sceneLoaded", "scene", "MainMenu");
    ASSERT_FALSE(appOpen.is_null()) << "no app-open ad at the cold start";
    ASSERT_FALSE(game.is_null());
    const double shift = game["t"].get<double>() - velmora::LevelRun::kFrame;
    // The ad held the game: the trace's clock went on through it, the game's own did not.
    EXPECT_GT(game["t"].get<double>(), appOpen["t"].get<double>() + 4.0);
    EXPECT_LT(game["game"].get<double>(), game["t"].get<double>() - 4.0);

    const auto input = data.path() / "input.json";
    app_tests::writeDelayedInput(input, kLevel, shift);
    const auto r = runVelmora({"--headless", "--level", std::to_string(kLevel), "--input", input.string(), "--seconds",
                               std::to_string(shift + 20.0), "--trace", "-", "--data-dir", data.path().string(),
                               "--now", kNow, "--sdk-profile", profile.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(firstEvent(r.outLines(), "ShowAd", "type", "OPEN_AD").is_null());
    EXPECT_FALSE(firstEvent(r.outLines(), "Onpassed").is_null()) << "the level was not won";
    EXPECT_TRUE(firstEvent(r.outLines(), "Onfailed").is_null());
}

// A scripted tap on the ad's close button, timed on the same clock, ends the hold at that moment;
// the plugin scene's last game second then runs and the game scene loads.
TEST(PlainStartRecipe, AScriptedTapClosesTheAppOpenAdAtItsTime) {
    TempFolder data;
    const auto profile = acceptingProfile(data);
    const auto input = data.path() / "tap.json";
    std::ofstream(input) << R"({"taps": [{"t": 6.0, "tap": "AdCloseButton"}]})";
    const auto r = runVelmora({"--headless", "--seconds", "10", "--trace", "-", "--data-dir", data.path().string(),
                               "--now", kNow, "--sdk-profile", profile.string(), "--input", input.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = r.outLines();
    const auto shown = firstEvent(lines, "ShowAd", "type", "OPEN_AD");
    ASSERT_FALSE(shown.is_null());
    ASSERT_LT(shown["t"].get<double>(), 6.0);
    nlohmann::json closed;
    for (const std::string& line : lines) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.value("callback", "") == "AppOpenClosed") {
            closed = j;
            break;
        }
    }
    ASSERT_FALSE(closed.is_null());
    EXPECT_NEAR(closed["t"].get<double>(), 6.0, 0.05);
    const auto game = firstEvent(lines, "sceneLoaded", "scene", "MainMenu");
    ASSERT_FALSE(game.is_null());
    const auto plugin = firstEvent(lines, "sceneLoaded", "scene", "PluginScene");
    EXPECT_NEAR(game["game"].get<double>() - plugin["t"].get<double>(), 3.0, 0.05);
    EXPECT_NEAR(game["t"].get<double>() - closed["t"].get<double>(),
                3.0 - (shown["t"].get<double>() - plugin["t"].get<double>()), 0.05);
}

}  // namespace
