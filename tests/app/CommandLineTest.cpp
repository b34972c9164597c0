/*
 * Pins down the program's command line contract by running it and looking at exit status, stdout
 * and stderr. Refused options must give status 2, one error line and no output. The largest
 * accepted numbers must still run, and the version and help options must answer with status 0.
 */
#include <gtest/gtest.h>

#include "app/VelmoraProcess.h"

using app_tests::runVelmora;
using app_tests::TempFolder;

namespace {

TEST(CommandLine, BadOptionsExitTwoWithOneErrorLine) {
    TempFolder data;
    // Each entry is a command line of its own, so combinations are tested too, such as
    // --screenshot without --at.
    const std::vector<std::vector<std::string>> cases = {
        {"--no-such-option"},
        {"stray-argument"},
        {"--seconds", "soon"},
        {"--seconds", "0"},
        {"--seed", "-1"},
        {"--level", "-1"},
        {"--level", "2.5"},
        {"--memory-mb", "0"},
        {"--input", "/nonexistent/input.json"},
        {"--screenshot", "shot.png"},
        {"--at", "1"},
        {"--screenshot", "shot.png", "--at", "1", "--seconds", "2"},
        {"--scene", "Nowhere", "--headless", "--seconds", "1"},
        // Values a run cannot count to or advance from, and empty values that would read as "not given".
        {"--seconds", "inf"},
        {"--seconds", "nan"},
        {"--seconds", "1e300"},
        {"--seconds", "2147483648"},
        {"--screenshot", "shot.png", "--at", "inf"},
        {"--screenshot", "shot.png", "--at", "1e300"},
        {"--seed", "18446744073709551616"},
        {"--seed", "1.5"},
        {"--level", "2147483647"},
        {"--level", "2147483646"},
        {"--level", "9999999999"},
        {"--data-dir", ""},
        {"--data-dir="},
        {"--scene", ""},
        {"--trace", ""},
        {"--trace=", "--headless"},
        {"--screenshot", "", "--at", "1"},
        {"--window-size", "1080"},
        {"--window-size", "1080x"},
        {"--window-size", "x1920"},
        {"--window-size", "0x1920"},
        {"--window-size", "1080x-1"},
        {"--window-size", "1080X1920"},
        {"--window-size", "1080x1920x1"},
        {"--window-size", "8193x100"},
        {"--window-size", "99999999999x100"},
        {"--window-size", ""},
    };
    for (auto args : cases) {
        // The valid folder goes in last, after the case's own options. In the cases with an empty
        // --data-dir, the later good value must not hide the empty one.
        args.insert(args.end(), {"--data-dir", data.path().string()});
        const auto r = runVelmora(args);
        EXPECT_EQ(r.status, 2) << args[0] << " " << r.err;
        // Stops the test when the count is wrong, since the next check indexes the first line.
        ASSERT_EQ(r.errLines().size(), 1u) << args[0] << ": " << r.err;
        EXPECT_EQ(r.errLines()[0].rfind("velmora: error: ", 0), 0u) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

// The accepted side of the limits refused above: level 2147483645 runs while 2147483646 does not,
// and the seed is 2^64 - 1, one below the refused 18446744073709551616.
TEST(CommandLine, LargestAcceptedValuesRun) {
    TempFolder data;
    const auto r = runVelmora({"--headless", "--seconds", "0.5", "--scene", "MainMenu", "--level", "2147483645",
                               "--seed", "18446744073709551615", "--data-dir", data.path().string()});
    EXPECT_EQ(r.status, 0) << r.err;
    // The seed must be echoed digit for digit, which a detour through a signed or floating type
    // would change.
    EXPECT_NE(r.err.find("seed 18446744073709551615"), std::string::npos) << r.err;
}

TEST(CommandLine, VersionAndHelp) {
    const auto version = runVelmora({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("velmora ", 0), 0u) << version.out;
    EXPECT_NE(version.out.find_first_of("0123456789"), std::string::npos);

    const auto help = runVelmora({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--headless", "--data-dir", "--seed", "--level", "--scene", "--seconds", "--input",
                               "--trace", "--screenshot", "--at", "--memory-mb", "--window-size", "--version"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

}  // namespace
