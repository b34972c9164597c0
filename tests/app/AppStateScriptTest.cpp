/*
 * Checks how foreground and background changes written in an input script are parsed and then
 * acted on by the whole program. The first test calls the parser directly. The second runs the
 * game as a separate process with such a script and reads back, in order, the ad calls it
 * journaled in its data folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/VelmoraProcess.h"
#include "engine/data/AssetError.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/SqliteSettingsStore.h"

using app_tests::readFile;
using app_tests::runVelmora;
using app_tests::splitLines;
using app_tests::TempFolder;

namespace {

TEST(AppStateScript, AppEntriesAreReadApartFromThePointerSamples) {
    const std::string text =
        R"({"samples": [{"t": 3, "app": "foreground"}, {"t": 1, "x": 5, "y": 5, "down": true}, {"t": 2, "app": "background"}]})";
    // States come back sorted by time, not in file order: the text lists t 3 before t 2, yet index
    // 0 is the background entry at 2 and index 1 the foreground one at 3.
    const auto states = engine::InputScript::parseAppStates(text, "script.json");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(states[0].background);
    EXPECT_DOUBLE_EQ(states[1].t, 3.0);
    EXPECT_EQ(engine::InputScript::parse(text, "script.json").size(), 1u);
    try {
        engine::InputScript::parse(R"({"samples": [{"t": 1, "app": "sideways"}]})", "bad.json");
        FAIL() << "an unknown app state was accepted";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("app"), std::string::npos) << e.what();
    }
}

// Headless, a scripted trip to the background brings the app-open card up again on return.
TEST(AppStateScript, ComingBackFromTheBackgroundShowsTheAppOpenCard) {
    TempFolder data;
    engine::SqliteSettingsStore::open(data.path() / "settings.db")->setInt("AdsConsent", 1);
    const auto input = data.path() / "away.json";
    std::ofstream(input) << R"({"samples": [{"t": 10, "app": "background"}, {"t": 11, "app": "foreground"}]})";
    const auto r = runVelmora({"--headless", "--seconds", "13", "--data-dir", data.path().string(), "--input",
                               input.string(), "--memory-mb", "4096"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> shows;
    bool cameBack = false;
    // A line's place in the journal tells when the card was shown: a show before the first
    // Foreground line counts as cold, a later one as back.
    for (const auto& line : splitLines(readFile(data.path() / "journal" / "mobileads.jsonl"))) {
        if (line.find(R"("state":"Foreground")") != std::string::npos) cameBack = true;
        if (line.find(R"("call":"ShowAppOpen")") != std::string::npos) shows.push_back(cameBack ? "back" : "cold");
    }
    EXPECT_EQ(shows, (std::vector<std::string>{"cold", "back"}));
}

}  // namespace
