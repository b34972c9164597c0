#include "KillRound.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "StoreLedger.h"
#include "engine/platform/SqliteSettingsStore.h"

namespace killstore {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// After a level's last swipe: the pass comes within about ten seconds (a long run onto the ball
// takes 7.5 s on one level) and the level-complete screen, which saves the next level as the
// player's progress, five after that; its continue button then pays the coins (2 s of counting)
// and reloads under a 1 s fade.
constexpr double kNextAfterLastSwipe = 16.0;
constexpr double kEndAfterNext = 3.5;
// A run that has not ended this long after its start is stuck, not slow: even a sanitizer build on
// a loaded machine plays a level in well under this.
constexpr double kStalledAfter = 90.0;

// A file beside the data folder, named after it: the round's input, the game's log, its trace.
fs::path besideDataDir(const fs::path& dataDir, const char* suffix) {
    return dataDir.parent_path() / (dataDir.filename().string() + suffix);
}

// The stored winning input of `level` with a tap on continue once the level is won, written to `file`;
// returns the game seconds the run needs.
double writeRoundInput(const Options& o, int level, const fs::path& file) {
    char name[32];
    std::snprintf(name, sizeof name, "level%02d.json", level + 1);
    std::ifstream in(o.solutions / name);
    nlohmann::json script = nlohmann::json::parse(in);
    double last = 0.0;
    for (const auto& swipe : script.at("swipes")) last = std::max(last, swipe.at("t").get<double>());
    script["taps"] = nlohmann::json::array({{{"t", last + kNextAfterLastSwipe}, {"tap", "NextBtn"}}});
    std::ofstream(file) << script.dump();
    return last + kNextAfterLastSwipe + kEndAfterNext;
}

struct Outcome {
    bool killed = false;   // false: the game ended by itself first
    bool stalled = false;  // killed because it never ended
    int exitStatus = 0;
    double wallSeconds = 0.0;
};

// Starts the game on `level` with its stored winning input and kills it after `killAfter` seconds
// of wall time (never when negative).
Outcome play(const Options& o, const fs::path& dataDir, int level, const fs::path& trace, double killAfter) {
    const fs::path input = besideDataDir(dataDir, "-input.json");
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", writeRoundInput(o, level, input));
    const std::vector<std::string> args{
        o.game.string(), "--headless", "--scene", "MainMenu", "--level",      std::to_string(level), "--input",
        input.string(),  "--seconds",  seconds,   "--trace",  trace.string(), "--data-dir",          dataDir.string()};
    const fs::path log = besideDataDir(dataDir, "-game.log");
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    Outcome result;
    int status = 0;
    const auto deadline = start + std::chrono::duration<double>(killAfter);
    const auto stallLimit = start + std::chrono::duration<double>(kStalledAfter);
    // Once waitpid has reaped the child its pid is free for the system to hand out again, so every
    // path below reaps exactly once and never signals after that. A game that ends by itself in the
    // moment between the poll and the kill is reaped by the blocking wait: the round has ended.
    while (true) {
        const pid_t reaped = waitpid(pid, &status, WNOHANG);
        if (reaped == pid || (reaped < 0 && errno != EINTR)) break;
        const auto now = Clock::now();
        const bool stalled = now >= stallLimit;
        if (stalled || (killAfter >= 0 && now >= deadline)) {
            kill(pid, SIGKILL);
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            const bool diedOfTheKill = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            result.stalled = stalled && diedOfTheKill;
            result.killed = !stalled && diedOfTheKill;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    result.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    return result;
}

// A damaged store is moved aside as "<file>.corrupt-<time>": that would be progress lost.
bool storeMovedAside(const fs::path& dataDir) {
    for (const auto& e : fs::directory_iterator(dataDir))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

}  // namespace

int run(const Options& o, const fs::path& dataDir, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> levels(0, 39);
    StoreLedger ledger;
    int failures = 0;
    const fs::path trace = besideDataDir(dataDir, "-trace.jsonl");

    double fullRun = 0.0;
    for (int round = 0; round <= o.kills; ++round) {
        const int level = levels(random);
        // Round 0 runs to its end, which measures how long a run lasts for the kills after it.
        const double killAfter = round == 0 ? -1.0 : std::uniform_real_distribution<double>(0.0, fullRun)(random);
        const Outcome out = play(o, dataDir, level, trace, killAfter);
        // The longest whole run seen so far bounds the kill moments, so long levels are cut late too.
        if (!out.killed) fullRun = std::max(fullRun, out.wallSeconds * 1.05);

        std::vector<std::string> problems;
        if (out.stalled)
            problems.push_back("the game had not ended after " + std::to_string(static_cast<int>(kStalledAfter)) +
                               " s; its log: " + besideDataDir(dataDir, "-game.log").string());
        else if (!out.killed && out.exitStatus != 0)
            problems.push_back("the game exited with status " + std::to_string(out.exitStatus));
        ledger.readTrace(trace, problems);
        if (storeMovedAside(dataDir)) problems.push_back("the store was found damaged and moved aside");
        if (auto store = engine::SqliteSettingsStore::open(dataDir / "settings.db"))
            ledger.check(*store, problems);
        else
            problems.push_back("the store does not open");

        std::printf("round %2d: level %2d, %s at %.3f s; %zu values acknowledged so far%s\n", round, level + 1,
                    out.killed ? "killed" : "ended", out.wallSeconds, ledger.acknowledgedWrites(),
                    problems.empty() ? "" : " -- FAILED");
        for (const std::string& p : problems) std::printf("    %s\n", p.c_str());
        std::fflush(stdout);
        failures += static_cast<int>(problems.size());
    }
    return failures;
}

}  // namespace killstore
