/*
 * Runs the game with scripted taps and an SDK profile, then reads what happened from the trace,
 * the error output and the mediation journal. The first test follows a rewarded ad from its
 * request to the granted reward and the closing callback. The others pin two ways to fail: status
 * 1 for a tap that finds no element during the run, status 2 for a command line that cannot be
 * accepted.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/VelmoraProcess.h"

using app_tests::readFile;
using app_tests::runVelmora;
using app_tests::splitLines;
using app_tests::TempFolder;

namespace {

const std::string kDemoProfile = std::string(VELMORA_TEST_DIR) + "/../assets/sdk/rewarded-demo.json";

// The parts must all occur in one line, in any order. They are plain substrings, so the JSON
// patterns count on output without spaces after the colons.
bool anyLineHas(const std::vector<std::string>& lines, std::initializer_list<const char*> parts) {
    for (const auto& line : lines) {
        bool all = true;
        for (const char* p : parts) all = all && line.find(p) != std::string::npos;
        if (all) return true;
    }
    return false;
}

TEST(SdkStandInRun, ARewardedRequestFromTheProfileIsClosedByAScriptedTapAndGrants) {
    TempFolder data;
    const auto input = data.path() / "tap.json";
    // The profile's player accepts the consent form and the profile asks at 10 s, after the
    // cold-start app-open ad; the video earns its reward at 15 s and would close by itself at 15.5 s.
    std::ofstream(input) << R"({"taps": [{"t": 15.2, "tap": "AdCloseButton"}]})";
    // The tap at 15.2 s falls between the reward at 15 s and the video's own end at 15.5 s, so the
    // close comes from the tap. The fixed --now makes the request at 10 s carry the stamp 08:00:10
    // that is searched for below.
    const auto r =
        runVelmora({"--headless", "--seconds", "17", "--trace", "-", "--data-dir", data.path().string(),
                    "--sdk-profile", kDemoProfile, "--input", input.string(), "--now", "2026-06-01T08:00:00Z"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = r.outLines();
    EXPECT_TRUE(anyLineHas(lines, {R"("event":"ShowAd")", R"("type":"REWARDED")"}));
    EXPECT_TRUE(anyLineHas(lines, {R"("event":"sdk")", R"("call":"ShowRewardedVideo")", "2026-06-01T08:00:10"}));
    EXPECT_TRUE(anyLineHas(lines, {R"("event":"gaveRewardMethod")"}));
    // The mediation start-up belongs to the plugin scene, before the game scene loads.
    std::size_t init = 0, game = 0;
    // Zero means not found yet, so each index keeps its first match. If the game scene never
    // loads, game stays 0 and the comparison fails.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!init && lines[i].find(R"("call":"Init")") != std::string::npos) init = i;
        if (!game && lines[i].find(R"("scene":"MainMenu")") != std::string::npos) game = i;
    }
    EXPECT_LT(init, game);
    const auto journal = splitLines(readFile(data.path() / "journal" / "mediation.jsonl"));
    EXPECT_TRUE(anyLineHas(journal, {R"("callback":"RewardedVideoClosed")"}));
}

TEST(SdkStandInRun, ATapOnAnElementThatIsNotThereFailsTheRunNamingIt) {
    TempFolder data;
    const auto input = data.path() / "tap.json";
    std::ofstream(input) << R"({"taps": [{"t": 0.5, "tap": "NoSuchButton"}]})";
    const auto r =
        runVelmora({"--headless", "--seconds", "2", "--data-dir", data.path().string(), "--input", input.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("NoSuchButton"), std::string::npos) << r.err;
}

TEST(SdkStandInRun, NowMustBeAnInstant) {
    const auto r = runVelmora({"--headless", "--seconds", "1", "--now", "tomorrow"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--now"), std::string::npos) << r.err;
}

}  // namespace
