// Plays many levels in a row headless through the real scenes and screens, with the SDK
// stand-ins failing at random, and fails on a soft-lock, a rewarded request without exactly one
// answer, a grant credited twice or memory that grows from level to level.
//
//   velmora_soak [--levels N] [--seed S] [--no-chest] [--verbose] [--taps]
//
// Prints the seed first, so any run can be played again, and the figures at the end. Exit 0 when
// every check held, 1 when one failed, 2 on bad usage.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <random>

#include "engine/platform/Log.h"
#include "levelrun/SoakPlayer.h"

using velmora::SoakFigures;
using velmora::SoakPlayer;
using velmora::SoakSettings;

namespace {

// AddressSanitizer holds freed blocks in its quarantine and adds shadow memory, so resident memory
// climbs whatever the game does; LeakSanitizer judges leaks in that build instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kJudgeMemory = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kJudgeMemory = false;
#else
constexpr bool kJudgeMemory = true;
#endif
#else
constexpr bool kJudgeMemory = true;
#endif

void print(const SoakFigures& f, double wallSeconds) {
    std::printf("levels played: %d (won %d, lost %d, skipped %d; stored inputs that did not win %d)\n", f.levelsPlayed,
                f.wins, f.losses, f.skips, f.lostPlannedWins);
    std::printf("simulated time: %.0f s, taps: %d\n", f.simulatedSeconds, f.taps);
    std::printf("taps by button:");
    for (const auto& [name, n] : f.pressed) std::printf(" %s=%d", name.c_str(), n);
    std::printf("\nSDK faults injected:");
    for (const auto& [name, n] : f.faultsInjected) std::printf(" %s=%d", name.c_str(), n);
    std::printf("\nrewarded requests: %d\n", f.rewardedRequests);
    std::printf("soft-locks: %d\n", f.softLocks);
    std::printf("double credits: %d\n", f.doubleCredits);
    std::printf("rewarded requests without exactly one outcome: %d\n", f.requestsWithoutOneOutcome);
    std::printf(
        "memory: start %.1f MB, end %.1f MB, first quarter %.1f MB, last quarter %.1f MB, slope %.4f MB/level%s\n",
        f.memoryStartMb, f.memoryEndMb, f.memoryFirstQuarterMb, f.memoryLastQuarterMb, f.memorySlopeMbPerLevel,
        f.memoryGrows  ? " (GROWS)"
        : kJudgeMemory ? ""
                       : " (not judged under AddressSanitizer)");
    std::printf("wall time: %.1f s\n", wallSeconds);
    for (const std::string& r : f.reports) std::printf("fault: %s\n", r.c_str());
    std::printf("%s\n", f.clean() ? "PASS" : "FAIL");
}

}  // namespace

int main(int argc, char** argv) {
    SoakSettings settings;
    settings.judgeMemory = kJudgeMemory;
    settings.seed = std::random_device{}();
    bool verbose = false;
    CLI::App cli{"velmora_soak: a long autoplay through the screens with SDK faults"};
    cli.add_option("--levels", settings.levels, "levels to play")->check(CLI::Range(1, 1000000));
    cli.add_option("--seed", settings.seed, "the run's seed (random when not given)");
    cli.add_flag("--verbose", verbose, "let the game's log through");
    cli.add_flag(
        "--no-chest", [&settings](std::int64_t) { settings.takeChest = false; },
        "leave the chest room's button alone; its keys are spent as the chest room would");
    cli.add_flag("--taps", settings.logTaps, "print every tap, with the buttons that were live");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 2;
    }
    std::printf("seed: %llu\n", static_cast<unsigned long long>(settings.seed));
    std::fflush(stdout);
    engine::Log::setTerminal(verbose, engine::LogLevel::Info);
    const auto start = std::chrono::steady_clock::now();
    const SoakFigures figures = SoakPlayer(settings).run();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    print(figures, wall);
    return figures.clean() && figures.levelsPlayed == settings.levels ? 0 : 1;
}
