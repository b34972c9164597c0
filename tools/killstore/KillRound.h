#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace killstore {

struct Options {
    std::filesystem::path game;
    std::filesystem::path assets;  // the game's assets: stored winning inputs, shop list, SDK profile
    int kills = 50;
    // The kinds of round to take turns with (RoundPlan.h); all of them when empty.
    std::vector<std::string> kinds;
};

// Runs one uncut calibration game, then game after game, each killed at a random moment of it,
// until `kills` games have been killed (a game that ends before its moment counts no kill), all on
// `dataDir`, checking the store after each. Prints one line per round and the totals; returns the
// failed checks.
int run(const Options& options, const std::filesystem::path& dataDir, std::uint64_t seed);

}  // namespace killstore
