#pragma once
#include <cstdint>
#include <filesystem>

namespace killstore {

struct Options {
    std::filesystem::path game;
    std::filesystem::path solutions;  // the stored winning inputs, levelNN.json
    int kills = 50;
};

// Runs one uncut calibration game, then `kills` games each killed at a random moment of it, all on
// `dataDir`, checking the store after each. Prints one line per round; returns the failed checks.
int run(const Options& options, const std::filesystem::path& dataDir, std::uint64_t seed);

}  // namespace killstore
