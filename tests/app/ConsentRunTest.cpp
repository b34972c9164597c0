#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "app/VelmoraProcess.h"

using app_tests::linesWith;
using app_tests::readFile;
using app_tests::runVelmora;
using app_tests::TempFolder;

namespace {

// Index of the first line holding every part, or npos.
std::size_t firstLine(const std::vector<std::string>& lines, std::initializer_list<const char*> parts) {
    // The parts may stand in any order within the line, so callers need not know the order of the
    // JSON fields.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bool all = true;
        for (const char* p : parts) all = all && lines[i].find(p) != std::string::npos;
        if (all) return i;
    }
    return std::string::npos;
}

// `taps` is the inside of the JSON array, without its brackets, with commas between entries. When
// it is empty no --input is passed, even if an earlier run left a taps.json in the folder. The
// folder belongs to the caller, so two calls with the same one act as two starts on one device.
app_tests::ProcessResult run(const TempFolder& data, double seconds, const std::string& taps = "") {
    std::vector<std::string> args{"--headless", "--seconds",  std::to_string(seconds), "--trace",
                                  "-",          "--data-dir", data.path().string()};
    if (!taps.empty()) {
        const auto input = data.path() / "taps.json";
        std::ofstream(input) << R"({"taps": [)" << taps << "]}";
        args.insert(args.end(), {"--input", input.string()});
    }
    return runVelmora(args);
}

TEST(ConsentRun, FromACleanDataFolderTheTraceTellsTheStartUpInOrder) {
    TempFolder data;
    const auto r = run(data, 11.0);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = r.outLines();
    const std::size_t steps[] = {
        firstLine(lines, {R"("event":"sceneLoaded")", R"("scene":"ConsentScene")"}),
        firstLine(lines, {R"("sdk":"consent")", R"("callback":"ConsentFormDismissed")", R"("answer":"decline")"}),
        // Declined is an answer: ads may be requested, so the consent scene starts the SDK.
        firstLine(lines, {R"("sdk":"mobileads")", R"("call":"Initialize")"}),
        firstLine(lines, {R"("event":"sceneLoaded")", R"("scene":"PluginScene")"}),
        firstLine(lines, {R"("sdk":"mediation")", R"("call":"Init")"}),
        firstLine(lines, {R"("event":"sceneLoaded")", R"("scene":"MainMenu")"}),
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        ASSERT_NE(steps[i], std::string::npos) << "step " << i;
        if (i > 0) {
            EXPECT_LT(steps[i - 1], steps[i]) << "step " << i;
        }
    }
    EXPECT_NE(readFile(data.path() / "journal" / "consent.jsonl").find("ConsentFormDismissed"), std::string::npos);
}

// The form is asked once per device: the next start remembers the answer, whichever it was, ads
// load either way, and every SDK hears whether they may be personalised.
TEST(ConsentRun, TheNextStartRemembersTheAnswerAndDoesNotAskAgain) {
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "declined");
        TempFolder data;
        const auto first = run(
            data, 2.5,
            std::string(R"({"t": 1.0, "tap": ")") + (accept ? "ConsentAcceptButton" : "ConsentDeclineButton") + "\"}");
        ASSERT_EQ(first.status, 0) << first.err;
        EXPECT_EQ(linesWith(first.outLines(), {R"("callback":"ConsentFormShown")"}), 1);

        const auto next = run(data, 11.0);
        ASSERT_EQ(next.status, 0) << next.err;
        const auto lines = next.outLines();
        EXPECT_EQ(linesWith(lines, {R"("callback":"ConsentFormShown")"}), 0);
        EXPECT_EQ(linesWith(lines, {R"("callback":"ConsentInfoUpdated")", R"("status":"OBTAINED")"}), 1);
        EXPECT_EQ(linesWith(lines, {R"("event":"OnConsentSucess")"}), 1);
        const char* consent = accept ? R"("value":true)" : R"("value":false)";
        EXPECT_EQ(linesWith(lines, {R"("sdk":"mediation")", R"("call":"SetConsent")"}),
                  linesWith(lines, {R"("sdk":"mediation")", R"("call":"SetConsent")", consent}));
        const char* analyticsConsent = accept ? "granted" : "denied";
        EXPECT_EQ(linesWith(lines, {R"("sdk":"analytics")", R"("call":"SetConsent")"}),
                  linesWith(lines, {R"("sdk":"analytics")", R"("call":"SetConsent")", analyticsConsent}));
        EXPECT_GT(linesWith(lines, {R"("call":"LoadInterstitial")"}), 0);
    }
}

// The panel's corner toggle exists only with the developer switch: a tap on it fails a normal
// run, and with the switch (option or environment) it opens the panel whose button asks for an ad.
TEST(ConsentRun, TheAdTestPanelComesOnlyWithTheDeveloperSwitch) {
    // After the cold-start app-open ad, which holds the start for 4.5 s.
    const std::string taps = R"({"t": 10.0, "tap": "AdTestToggle"}, {"t": 10.2, "tap": "showIntersititialButton"})";
    for (const char* how : {"none", "option", "environment"}) {
        SCOPED_TRACE(how);
        TempFolder data;
        const auto input = data.path() / "taps.json";
        std::ofstream(input) << R"({"taps": [)" << taps << "]}";
        std::vector<std::string> args{"--headless", "--seconds",          "11",      "--trace",     "-",
                                      "--data-dir", data.path().string(), "--input", input.string()};
        if (std::string(how) == "option") args.push_back("--ad-test-panel");
        if (std::string(how) == "environment") setenv("VELMORA_AD_TEST_PANEL", "1", 1);
        const auto r = runVelmora(args);
        unsetenv("VELMORA_AD_TEST_PANEL");
        if (std::string(how) == "none") {
            EXPECT_EQ(r.status, 1);
            EXPECT_NE(r.err.find("AdTestToggle"), std::string::npos) << r.err;
            continue;
        }
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(linesWith(r.outLines(), {R"("event":"ShowAd")", R"("type":"INTERSTITIAL")"}), 1);
    }
}

}  // namespace
