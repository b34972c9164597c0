// velmora_levelcheck: loads and validates every level layout, then proves each one winnable by
// searching swipes in the headless game, and stores one winning input per level under
// assets/solutions/ (replayed by the test suite).
//
//   velmora_levelcheck [--level N] [--keep]     N: 0-based level index; --keep skips levels whose
//                                               stored input still wins
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/AssetError.h"
#include "engine/platform/Log.h"
#include "game/data/GameAssets.h"
#include "levelcheck/LevelSolver.h"
#include "scenes/GameData.h"
#include "levelrun/StoredSolutions.h"

using namespace velmora;

int main(int argc, char** argv) {
    int only = -1;
    bool keep = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--level") && i + 1 < argc)
            only = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--keep"))
            keep = true;
        else {
            std::fprintf(stderr, "usage: velmora_levelcheck [--level N] [--keep]\n");
            return 2;
        }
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
            if (keep && std::filesystem::exists(file) && StoredSolutions::wins(level)) {
                std::printf("%2d %-28s kept %s\n", level + 1, name.c_str(), file.filename().c_str());
                continue;
            }
            const auto start = std::chrono::steady_clock::now();
            const int kicks = 1 + static_cast<int>(data.levels[static_cast<std::size_t>(level)].mates.size());
            const int carrier = data.levels[static_cast<std::size_t>(level)].carrier;
            levelcheck::LevelSolver solver(level, std::min(kicks, 5), "Mate" + std::to_string(carrier));
            const auto solution = solver.solve();
            const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (!solution) {
                std::printf("%2d %-28s NOT WINNABLE (searched %d runs in %.1f s)\n", level + 1, name.c_str(),
                            solver.stats().runs, secs);
                ++failures;
                continue;
            }
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << LevelRun::toJson(*solution);
            std::printf("%2d %-28s won with %zu kick(s) after %d runs in %.1f s\n", level + 1, name.c_str(),
                        solution->size(), solver.stats().runs, secs);
        }
        return failures == 0 ? 0 : 1;
    } catch (const engine::AssetError& e) {
        std::fprintf(stderr, "velmora_levelcheck: %s\n", e.what());
        return 1;
    }
}
