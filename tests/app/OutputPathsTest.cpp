/*
 * Runs the game once to create a real settings store, then starts it again with trace or
 * screenshot paths that reach kept or read files by different routes: directly, through "..",
 * through links, or by naming one file twice. Each such start must end with status 2 and a single
 * error line, and the files must hold the same bytes afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/VelmoraProcess.h"

using app_tests::readFile;
using app_tests::runVelmora;
using app_tests::TempFolder;
namespace fs = std::filesystem;

namespace {

// A trace or screenshot over a file the run keeps or reads would truncate it before anything else
// happens: the player's progress or the input would be gone.
TEST(OutputPaths, AnOutputOverAKeptOrReadFileIsRefusedAndTheFileKept) {
    TempFolder data;
    const fs::path dir = data.path();
    ASSERT_EQ(runVelmora({"--headless", "--seconds", "0.2", "--level", "7", "--data-dir", dir.string()}).status, 0);
    const fs::path store = dir / "settings.db";
    // Taken before the refused runs. The check for content keeps the final comparison from passing
    // on two empty strings.
    const std::string stored = readFile(store);
    ASSERT_FALSE(stored.empty());
    const fs::path input = dir / "input.json";
    std::ofstream(input) << R"({"samples": []})";
    fs::create_directory(dir / "sub");
    fs::create_symlink(store, dir / "link-to-store");
    // A hard link has no target path to resolve, so comparing paths, even canonical ones, would
    // not show that both names are one file.
    fs::create_hard_link(input, dir / "hard-link-to-input");

    const std::vector<std::vector<std::string>> cases = {
        {"--trace", store.string()},
        {"--trace", (dir / "sub" / ".." / "settings.db").string()},
        {"--trace", (dir / "link-to-store").string()},
        {"--trace", (dir / "velmora.log").string()},
        {"--trace", (dir / "settings.db-wal").string()},
        {"--trace", input.string(), "--input", input.string()},
        {"--trace", (dir / "hard-link-to-input").string(), "--input", input.string()},
        {"--screenshot", store.string(), "--at", "0"},
        {"--screenshot", (dir / "out").string(), "--at", "0", "--trace", (dir / "out").string()},
    };
    for (auto args : cases) {
        // The options go at the end of a copy, so args[1] stays the output path that the failure
        // message prints.
        args.insert(args.end(), {"--headless", "--data-dir", dir.string()});
        if (std::find(args.begin(), args.end(), "--screenshot") == args.end())
            args.insert(args.end(), {"--seconds", "0.2"});
        const auto r = runVelmora(args);
        EXPECT_EQ(r.status, 2) << args[1] << ": " << r.err;
        EXPECT_EQ(r.errLines().size(), 1u) << r.err;
    }
    EXPECT_EQ(readFile(store), stored);
    EXPECT_EQ(readFile(input), R"({"samples": []})");
    EXPECT_FALSE(fs::exists(dir / "out"));
}

}  // namespace
