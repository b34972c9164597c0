// Kills the headless game with SIGKILL at random moments and checks after each kill that the
// settings store opens, undamaged, with every acknowledged value (see app/TracedSettingsStore.h:
// a value is acknowledged once its "stored" trace line is written).
//
//   velmora_killstore [--kills N] [--seed S] [--game PATH] [--data-dir DIR]
//
// Each round plays a random level from its stored winning input on one data folder, which keeps
// its store from round to round. Exit 0 when every check held, 1 when one failed, 2 on bad usage.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "KillRound.h"

namespace fs = std::filesystem;

namespace {

int usage(const std::string& why) {
    std::fprintf(stderr,
                 "velmora_killstore: %s\nusage: velmora_killstore [--kills N] [--seed S] [--game PATH] "
                 "[--data-dir DIR]\n",
                 why.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    killstore::Options o;
    o.game = VELMORA_BINARY;
    o.solutions = fs::path(VELMORA_ASSETS_DIR) / "solutions";
    std::uint64_t seed = std::random_device{}();
    fs::path dataDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return usage("missing value of " + arg);
        const std::string value = argv[++i];
        try {
            if (arg == "--kills")
                o.kills = std::stoi(value);
            else if (arg == "--seed")
                seed = std::stoull(value);
            else if (arg == "--game")
                o.game = value;
            else if (arg == "--data-dir")
                dataDir = value;
            else
                return usage("unknown option " + arg);
        } catch (const std::exception&) {
            return usage("bad value of " + arg + ": '" + value + "'");
        }
    }
    if (o.kills < 1) return usage("--kills must be at least 1");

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
        for (const char* beside : {"-input.json", "-trace.jsonl", "-game.log"}) fs::remove(dataDir.string() + beside);
    }
    if (failures) {
        std::printf("velmora_killstore: FAILED (%d checks); rerun with --seed %llu\n", failures,
                    static_cast<unsigned long long>(seed));
        return 1;
    }
    std::printf("velmora_killstore: every acknowledged value kept through %d kills\n", o.kills);
    return 0;
}
