// Kills the headless game with SIGKILL at random moments and checks after each kill that the
// settings store opens, undamaged, with every acknowledged value (see app/TracedSettingsStore.h:
// a value is acknowledged once its "stored" or "storedGroup" trace line is written), with no write
// group stored in part, and with the player's money whole: coins as the acknowledged credits and
// spends make them, every item bought or won owned, every chest key spent paid one prize.
//
//   velmora_killstore [--kills N] [--seed S] [--rounds KIND,...] [--game PATH] [--data-dir DIR]
//
// The rounds take turns by kind: a level won with its stored input, or the screens played with
// scripted taps (the shop, a video unlock, the chest room, the gift bar, the gift cards), all on
// one data folder, which keeps its store from round to round. Exit 0 when every check held, 1 when
// one failed, 2 on bad usage.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "KillRound.h"
#include "RoundPlan.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    killstore::Options o;
    o.game = VELMORA_BINARY;
    o.assets = VELMORA_ASSETS_DIR;
    std::uint64_t seed = std::random_device{}();
    fs::path dataDir;
    CLI::App cli{"velmora_killstore: kills the headless game at random moments and checks the store after each"};
    cli.add_option("--kills", o.kills, "games to kill")->check(CLI::Range(1, 1000000));
    cli.add_option("--seed", seed, "the run's seed (random when not given)");
    cli.add_option("--rounds", o.kinds, "the kinds of round to take turns with (all when not given)")
        ->delimiter(',')
        ->check(CLI::IsMember(killstore::RoundPlan::kinds()));
    cli.add_option("--game", o.game, "the game's executable")->check(CLI::ExistingFile);
    cli.add_option("--data-dir", dataDir, "the data folder to play on (emptied first; a fresh one when not given)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 2;
    }

    const bool ownFolder = dataDir.empty();
    if (ownFolder) dataDir = fs::temp_directory_path() / ("velmora-killstore-" + std::to_string(getpid()));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    std::printf("velmora_killstore: seed %llu, %d kills, data in %s\n", static_cast<unsigned long long>(seed), o.kills,
                dataDir.c_str());
    std::fflush(stdout);

    const int failures = killstore::run(o, dataDir, seed);
    if (ownFolder && failures == 0) {
        fs::remove_all(dataDir);
        for (const char* beside : {"-input.json", "-trace.jsonl", "-game.log", "-sdk-profile.json"})
            fs::remove(dataDir.string() + beside);
    }
    if (failures) {
        std::printf("velmora_killstore: FAILED (%d checks); rerun with --seed %llu\n", failures,
                    static_cast<unsigned long long>(seed));
        return 1;
    }
    std::printf("velmora_killstore: every acknowledged value and every money move kept through %d kills\n", o.kills);
    return 0;
}
