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
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "RoundPlan.h"
#include "StoreLedger.h"
#include "engine/platform/SqliteSettingsStore.h"

namespace killstore {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// A run that has not ended this long after its start is stuck, not slow: even a sanitizer build on
// a loaded machine plays a level in well under this.
constexpr double kStalledAfter = 90.0;
// Half the kills of a round with screens fall between its first screen tap and its end, where the
// money moves are.
constexpr double kScreenKillShare = 0.5;

// A file beside the data folder, named after it: the round's input, the game's log, its trace.
fs::path besideDataDir(const fs::path& dataDir, const char* suffix) {
    return dataDir.parent_path() / (dataDir.filename().string() + suffix);
}

// The SDK stand-ins of the screen rounds: a player who accepts ads, so the rewarded videos play,
// and no app-open ad, so the game scene is up at the same moment in every run.
fs::path writeSdkProfile(const Options& o, const fs::path& dataDir) {
    std::ifstream in(o.assets / "sdk" / "profile.json");
    nlohmann::json profile = nlohmann::json::parse(in);
    profile["consent"]["headlessAnswer"] = "accept";
    profile["mobileAds"]["appOpen"]["fill"] = false;
    const fs::path file = besideDataDir(dataDir, "-sdk-profile.json");
    std::ofstream(file) << profile.dump();
    return file;
}

// A copy of the game whose chest-box panel holds the gift cards: the game reads its assets from
// beside its executable, so the copy has its own, with that one choice changed.
fs::path makeGiftCardsGame(const Options& o, const fs::path& dataDir) {
    const fs::path folder = besideDataDir(dataDir, "-giftcards-game");
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy(o.assets, folder / "assets", fs::copy_options::recursive);
    const fs::path look = folder / "assets" / "ui" / "chestroom.json";
    nlohmann::json room = nlohmann::json::parse(std::ifstream(look));
    room["chestboxScreen"] = "giftCards";
    std::ofstream(look) << room.dump(2);
    const fs::path game = folder / o.game.filename();
    fs::copy_file(o.game, game);
    return game;
}

struct Outcome {
    bool killed = false;   // false: the game ended by itself first
    bool stalled = false;  // killed because it never ended
    int exitStatus = 0;
    double wallSeconds = 0.0;
};

// Starts `args` with stdout and stderr to `log` and kills it after `killAfter` seconds of wall
// time (never when negative).
Outcome play(const std::vector<std::string>& args, const fs::path& log, double killAfter) {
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
    const std::vector<std::string>& kinds = o.kinds.empty() ? RoundPlan::kinds() : o.kinds;
    const bool screens = std::any_of(kinds.begin(), kinds.end(), [](const std::string& k) { return k != "play"; });
    const fs::path sdkProfile = writeSdkProfile(o, dataDir);
    const fs::path giftCardsGame =
        std::count(kinds.begin(), kinds.end(), "giftCards") ? makeGiftCardsGame(o, dataDir) : fs::path();
    StoreLedger ledger;
    int failures = 0, inconsistent = 0, stalls = 0, kills = 0, inGroups = 0;
    std::map<std::string, int> killedIn;
    const fs::path trace = besideDataDir(dataDir, "-trace.jsonl");
    const fs::path input = besideDataDir(dataDir, "-input.json");
    const fs::path log = besideDataDir(dataDir, "-game.log");

    // Wall seconds per game second, the most seen in a whole run: it turns a round's game seconds
    // into the span its kill moment is drawn from, so long rounds are cut late too.
    double pace = 0.0;
    // Rounds that end before their kill moment count no kill; the run goes on until it has killed
    // `kills` games (with a bound, should the games keep ending first).
    for (int round = 0; kills < o.kills && round <= 4 * o.kills; ++round) {
        const std::string& kind = kinds[static_cast<std::size_t>(round) % kinds.size()];
        RoundPlan plan;
        {
            auto store = engine::SqliteSettingsStore::open(dataDir / "settings.db");
            if (!store) {
                std::printf("round %3d: the store does not open before the round -- FAILED\n", round);
                return failures + 1;
            }
            plan = RoundPlan::make(kind, o.assets, *store, random);
            for (const auto& [key, value] : plan.start) ledger.setByTool(*store, key, value);
        }
        std::ofstream(input) << plan.input.dump();
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.3f", plan.seconds);
        std::vector<std::string> args{plan.giftCardsGame ? giftCardsGame.string() : o.game.string()};
        args.insert(args.end(), plan.args.begin(), plan.args.end());
        const std::vector<std::string> files{"--input",       input.string(),     "--seconds",  seconds,
                                             "--trace",       trace.string(),     "--data-dir", dataDir.string(),
                                             "--sdk-profile", sdkProfile.string()};
        args.insert(args.end(), files.begin(), files.end());

        // Round 0 runs to its end, which measures the pace for the kills after it.
        double killAfter = -1.0;
        if (round > 0) {
            const bool inScreens =
                plan.screensFrom > 0.0 && std::uniform_real_distribution<double>(0.0, 1.0)(random) < kScreenKillShare;
            const double from = inScreens ? plan.screensFrom : 0.0;
            killAfter = pace * std::uniform_real_distribution<double>(from, plan.seconds)(random);
        }
        // A game killed before it opens its trace must not leave the last round's to be read again.
        fs::remove(trace);
        const Outcome out = play(args, log, killAfter);
        if (!out.killed && !out.stalled) pace = std::max(pace, out.wallSeconds / plan.seconds * 1.05);
        if (out.killed) {
            ++kills;
            ++killedIn[kind];
        }

        std::vector<std::string> problems;
        if (out.stalled) {
            ++stalls;
            problems.push_back("the game had not ended after " + std::to_string(static_cast<int>(kStalledAfter)) +
                               " s; its log: " + log.string());
        } else if (!out.killed && out.exitStatus != 0) {
            problems.push_back("the game exited with status " + std::to_string(out.exitStatus) +
                               "; its log: " + log.string());
        }
        const std::size_t before = problems.size();
        ledger.readTrace(trace, problems);
        if (out.killed && ledger.cutInGroup()) ++inGroups;
        if (storeMovedAside(dataDir)) problems.push_back("the store was found damaged and moved aside");
        if (auto store = engine::SqliteSettingsStore::open(dataDir / "settings.db"))
            ledger.check(*store, problems);
        else
            problems.push_back("the store does not open");
        if (problems.size() > before) ++inconsistent;

        std::string moves;
        for (const std::string& m : ledger.lastMoves()) moves += " " + m;
        std::printf("round %3d: %-9s level %2d, %s at %.3f s; %zu writes and %zu groups acknowledged so far%s%s\n",
                    round, kind.c_str(), plan.level + 1, out.killed ? "killed" : "ended", out.wallSeconds,
                    ledger.acknowledgedWrites(), ledger.acknowledgedGroups(),
                    moves.empty() ? "" : "; moves:", moves.c_str());
        if (!problems.empty()) std::printf("    FAILED\n");
        for (const std::string& p : problems) std::printf("    %s\n", p.c_str());
        std::fflush(stdout);
        failures += static_cast<int>(problems.size());
    }
    std::printf("%d kills (", kills);
    for (auto it = killedIn.begin(); it != killedIn.end(); ++it)
        std::printf("%s%s %d", it == killedIn.begin() ? "" : ", ", it->first.c_str(), it->second);
    std::printf("), %d of them inside a write group; %d inconsistent stores, %d stalls%s\n", inGroups, inconsistent,
                stalls, screens ? "" : " (levels played only)");
    if (!giftCardsGame.empty() && failures == 0) fs::remove_all(giftCardsGame.parent_path());
    return failures;
}

}  // namespace killstore
