/*
 * Runs the game headless and checks that the frame report goes to stderr at exit while stdout
 * carries trace lines alone. Both tests take a fresh data folder, require exit status 0, and count
 * stderr lines by the pieces of text they contain. stampOf reads the clock stamps out of two
 * report lines so that their order can be compared.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/VelmoraProcess.h"

using app_tests::linesWith;
using app_tests::runVelmora;
using app_tests::TempFolder;

namespace {

// The steady-clock stamp of a "... after start (steady clock X ms)" line beginning with `prefix`.
double stampOf(const std::vector<std::string>& lines, const std::string& prefix) {
    for (const std::string& line : lines) {
        if (line.rfind(prefix, 0) != 0) continue;
        const auto at = line.find("(steady clock ");
        double ms = -1.0;
        // A line with the prefix but no readable number is passed over; -1 comes back when no line
        // yields a stamp.
        if (at != std::string::npos && std::sscanf(line.c_str() + at, "(steady clock %lf ms)", &ms) == 1) return ms;
    }
    return -1.0;
}

TEST(FrameReportRun, GoesToStderrAtExitAndLeavesTheTraceOnStdoutPure) {
    TempFolder data;
    // A plain start: the game scene comes after the consent and plugin scenes and the cold-start
    // app-open ad, 542 frames in.
    const auto r = runVelmora(
        {"--headless", "--seconds", "11", "--trace", "-", "--frame-report", "--data-dir", data.path().string()});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const std::string& line : r.outLines()) ASSERT_EQ(line.rfind('{', 0), 0u) << line;
    EXPECT_EQ(linesWith(r.outLines(), {"frame-report"}), 0);

    const auto err = r.errLines();
    // 11 s at 60 frames a second is 660 frames.
    EXPECT_EQ(linesWith(err, {"frame-report: frames 660"}), 1) << r.err;
    for (const char* phase : {"frame ", "logic ", "physics ", "navigation ", "animation ", "other ", "render "})
        EXPECT_EQ(linesWith(err, {"frame-report: ", phase, " mean ", " p99 ", " worst "}), 1) << phase;
    EXPECT_EQ(linesWith(err, {"frame-report: game scene build ", " ms"}), 1);
    EXPECT_EQ(linesWith(err, {"frame-report: simulated seconds per wall second "}), 1);
    const double first = stampOf(err, "frame-report: first frame ");
    const double game = stampOf(err, "frame-report: game scene first frame ");
    // A missing line gives -1, so this must hold first; a missing game stamp then fails the
    // comparison below.
    ASSERT_GT(first, 0.0) << r.err;
    EXPECT_GT(game, first);
}

TEST(FrameReportRun, NoReportWithoutTheOption) {
    TempFolder data;
    const auto r = runVelmora({"--headless", "--seconds", "1", "--data-dir", data.path().string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(linesWith(r.errLines(), {"frame-report"}), 0);
}

}  // namespace
