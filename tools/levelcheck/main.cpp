// velmora_levelcheck: loads and validates every level layout, then proves each one winnable by
// searching swipes in the headless game, and stores one winning input per level under
// assets/solutions/ (replayed by the test suite).
//
// Only robust wins are stored: the input must still win with the whole of it moved by every
// shift from -2 to +3 frames of 1/60 s (six shifts in a row: every way the 50 Hz physics steps
// and the 60 Hz frames can line up at a swipe), and when the game is started plainly, through
// the consent and plugin scenes, instead of straight into the game scene.
//
//   velmora_levelcheck [--level N] [--keep | --check] [--wide W]
//       --level N   only level N (0-based); run several at once, one level each, to use the cores
//       --keep      skip levels whose stored input is still a robust win
//       --check     search nothing: report for each stored input the shifts and starts it loses at
//       --wide W    search a beam W times as wide and as long (default 1)
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/AssetError.h"
#include "engine/platform/Log.h"
#include "game/data/GameAssets.h"
#include "levelcheck/LevelSolver.h"
#include "levelrun/StoredSolutions.h"
#include "scenes/GameData.h"

using namespace velmora;

namespace {

// What a stored input loses at: "" when it is a robust win.
std::string weaknesses(int level) {
    const auto file = StoredSolutions::fileFor(level);
    if (!std::filesystem::exists(file)) return "no stored input";
    const auto swipes = LevelRun::fromFile(file.string());
    std::string out;
    for (int shift : StoredSolutions::losingShifts(level, swipes)) out += " " + std::to_string(shift);
    if (!out.empty()) out = "loses shifted by" + out + " frame(s)";
    if (!StoredSolutions::wins(level, swipes, LevelStart::Plain))
        out += (out.empty() ? "" : "; ") + std::string("loses from a plain start");
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    int only = -1;
    bool keep = false;
    bool check = false;
    int width = 1;
    CLI::App cli{"velmora_levelcheck: proves every level winnable and stores one robust winning input per level"};
    cli.add_option("--level", only, "only this level (0-based); run several at once, one level each")
        ->check(CLI::NonNegativeNumber);
    auto* keepFlag = cli.add_flag("--keep", keep, "skip levels whose stored input is still a robust win");
    cli.add_flag("--check", check, "search nothing: report the shifts and starts each stored input loses at")
        ->excludes(keepFlag);
    cli.add_option("--wide", width, "search a beam this many times as wide and as long")->check(CLI::PositiveNumber);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // one line per level as it is done
    engine::Log::setTerminal(true, engine::LogLevel::Warning);
    try {
        const GameData& data = GameData::get();
        int failures = 0;
        for (int level = 0; level < static_cast<int>(data.levels.size()); ++level) {
            if (only >= 0 && level != only) continue;
            const std::string& name = data.levels[static_cast<std::size_t>(level)].name;
            const auto file = StoredSolutions::fileFor(level);
            const auto start = std::chrono::steady_clock::now();
            const auto elapsed = [&] {
                return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            };
            if (check || keep) {
                const std::string weak = weaknesses(level);
                if (weak.empty()) {
                    std::printf("%2d %-28s %s %s (%.1f s)\n", level + 1, name.c_str(), check ? "robust" : "kept",
                                file.filename().c_str(), elapsed());
                    continue;
                }
                if (check) {
                    std::printf("%2d %-28s %s\n", level + 1, name.c_str(), weak.c_str());
                    ++failures;
                    continue;
                }
            }
            const int kicks = 1 + static_cast<int>(data.levels[static_cast<std::size_t>(level)].mates.size());
            const int carrier = data.levels[static_cast<std::size_t>(level)].carrier;
            levelcheck::LevelSolver solver(level, std::min(kicks, 5), "Mate" + std::to_string(carrier), width);
            const auto solution = solver.solve();
            if (!solution) {
                std::printf("%2d %-28s NOT WINNABLE robustly (searched %d runs, %d fragile wins, in %.1f s)\n",
                            level + 1, name.c_str(), solver.stats().runs, solver.stats().fragileWins, elapsed());
                ++failures;
                continue;
            }
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << LevelRun::toJson(*solution);
            std::printf("%2d %-28s won with %zu kick(s) after %d runs (%d fragile wins) in %.1f s\n", level + 1,
                        name.c_str(), solution->size(), solver.stats().runs, solver.stats().fragileWins, elapsed());
        }
        return failures == 0 ? 0 : 1;
    } catch (const engine::AssetError& e) {
        std::fprintf(stderr, "velmora_levelcheck: %s\n", e.what());
        return 1;
    }
}
