#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "levelrun/LevelRun.h"
#include "levelrun/MemoryTrend.h"
#include "levelrun/SoakFaults.h"
#include "levelrun/SoakWatchdog.h"

namespace velmora {

struct SoakSettings {
    int levels = 1000;
    std::uint64_t seed = 1;
    float lossChance = 0.12f;   // levels lost on purpose, to go through the failed screen
    float offerChance = 0.45f;  // on a screen, the chance to take an offer before leading on
    double memoryToleranceMb = 16.0;
    bool judgeMemory = true;  // false only reports it (a sanitizer's allocator keeps freed memory)
    // false leaves the chest room's button alone and spends its keys as the chest room would.
    bool takeChest = true;
    bool logTaps = false;  // every tap on stderr, with the buttons that were live
};

struct SoakFigures {
    int levelsPlayed = 0;
    int wins = 0;
    int losses = 0;
    int lostPlannedWins = 0;  // a stored winning input that did not win (play moved)
    int skips = 0;            // levels skipped when the mates took every miss
    int taps = 0;
    double simulatedSeconds = 0.0;
    std::map<std::string, int> pressed;  // taps by button name
    std::map<std::string, int> faultsInjected;
    int rewardedRequests = 0;
    int softLocks = 0;
    int doubleCredits = 0;
    int requestsWithoutOneOutcome = 0;
    double memoryStartMb = 0.0, memoryEndMb = 0.0, memorySlopeMbPerLevel = 0.0;
    double memoryFirstQuarterMb = 0.0, memoryLastQuarterMb = 0.0;
    bool memoryGrows = false;
    std::vector<std::string> reports;

    bool clean() const {
        return softLocks == 0 && doubleCredits == 0 && requestsWithoutOneOutcome == 0 && !memoryGrows;
    }
};

// Plays level after level headless through the real scenes and screens, as a restless player
// would: each level won with its stored input or now and then lost on purpose, then whatever
// buttons the screens offer tapped by name (offers, videos, the shop, the chest room) until it
// leads on, while the SDK stand-ins fail at random. A watchdog reads the trace all along.
class SoakPlayer {
  public:
    // Seconds with no swipe possible, no button live and no scene loaded that make a soft-lock.
    static constexpr double kStuckSeconds = 30.0;

    explicit SoakPlayer(SoakSettings settings);
    ~SoakPlayer();

    // Plays the levels; stops early at a soft-lock (the game can go no further).
    SoakFigures run();

  private:
    SoakSettings settings_;
    engine::Random random_;  // the player's own choices, apart from the game's random source
    SoakFaults faults_;
    SoakWatchdog watchdog_;
    MemoryTrend memory_;
    std::unique_ptr<LevelRun> run_;
    SoakFigures figures_;
    std::size_t scanned_ = 0;    // trace lines the watchdog has read
    double lastProgress_ = 0.0;  // real time of the last swipe chance, live button or scene load
    int loadsSeen_ = 0;          // scene loads since the trace was last forgotten
    bool reloaded_ = false;      // the game scene was loaded again since the level began
    int builtIndex_ = -1;        // the layout the current level was built from

    double now() const;
    // Reads the trace lines not read yet (the layout built, the watchdog's checks); true when
    // they hold a scene load.
    bool read(const std::vector<std::string>& lines);
    void frame();
    void runFor(double seconds);
    bool stuck() const;
    // Names of the buttons a tap would press now; `all` keeps those the soak leaves alone.
    std::vector<std::string> liveButtons(bool all = false) const;
    void tap(const std::string& name);
    void beginLevel();
    // What the player saw, for a fault's report.
    std::string context() const;
    void play(bool lose);
    bool leadOn();
};

}  // namespace velmora
