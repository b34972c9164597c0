/*
 * Drives a headless game through a series of levels as a player would: each level starts with
 * fresh ad faults, is played from its stored input or with deliberate misses, and its screens are
 * then tapped through until the game scene loads again. Once the run is built, time advances
 * through frame(), which feeds the trace to the watchdog, notes signs of life and restarts the
 * level clock on a load. The flag reloaded_ links the phases: beginLevel clears it, frame sets it
 * and leadOn waits for it.
 */
#include "levelrun/SoakPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Entity.h"
#include "engine/core/ProcessState.h"
#include "engine/ui/Button.h"
#include "game/pickups/keyScript.h"
#include "game/screens/LevelCompleteScript.h"
#include "levelrun/StoredSolutions.h"
#include "sdk/consent/ConsentInformation.h"
#include "sdk/consent/ConsentProfile.h"
#include "store/GameConstants.h"

namespace velmora {

namespace {

// At 60 frames a second this is one look every quarter of a second.
constexpr int kLivenessFrames = 15;       // frames between looks at what the player could do
constexpr double kScreenSeconds = 300.0;  // a screen still not led on by then never will be
constexpr double kKickerWait = 20.0;
constexpr double kMissOutcome = 15.0;
constexpr int kMisses = 6;
constexpr int kTapsBeforeLeaving = 8;
constexpr int kChestKeys =
    3;  // keys that open the chest room  // taps on a screen after which the player only leads on

// Buttons that lead off a screen or close a panel.
const std::set<std::string> kLeading = {"NextBtn",          "RetryBtn",   "ContinueButton", "ShopCloseBtn",
                                        "SettingsCloseBtn", "OncloseBtn", "NoThanksBtn",    "MessageOkBtn",
                                        "LaterButton",      "EquipBtn",   "PlayBtn"};
// Buttons that close a panel over a screen.
const std::set<std::string> kClosing = {"SettingsCloseBtn", "ShopCloseBtn", "MessageOkBtn", "OncloseBtn"};
// Buttons the soak leaves alone: they leave the game (store pages, mail), wipe the progress the
// checks follow, or skip the level's play.
const std::set<std::string> kNever = {"ResetBtn",        "RateButton", "RateUsBtn",  "StoreBtn",
                                      "UnlockAllButton", "SkipBtn",    "PrivacyBtn", "TermsBtn"};

// The list must not be empty, as there would be nothing to index; leadOn checks that before each
// call.
std::string pick(engine::Random& random, const std::vector<std::string>& from) {
    return from[static_cast<std::size_t>(random.range(0, static_cast<int>(from.size())))];
}

}  // namespace

// The player's choices and the faults draw from separate generators with different seeds (seed 1
// gives 3 here and 1 to the faults), so an extra tap choice does not shift which faults the later
// levels get.
SoakPlayer::SoakPlayer(SoakSettings settings)
    : settings_(settings), random_(settings.seed * 2 + 1), faults_(settings.seed) {}

// The run goes first, so that its runtime is torn down while the process-wide state still stands;
// left to the member's own destruction, it would outlive the reset.
SoakPlayer::~SoakPlayer() {
    run_.reset();
    engine::ProcessState::resetAll();
}

double SoakPlayer::now() const { return run_->runtime().time().realTime; }

// Measured on the runtime's real time, not the level clock, which starts over at each load.
bool SoakPlayer::stuck() const { return now() - lastProgress_ > kStuckSeconds; }

// Names of the buttons a player could press now, each listed once because taps go by name. Without
// `all` the kNever buttons are left out, so a screen offering only those counts as having no live
// button.
std::vector<std::string> SoakPlayer::liveButtons(bool all) const {
    std::vector<std::string> out;
    for (const engine::Button* b : run_->runtime().findAll<engine::Button>()) {
        const engine::Entity& e = b->entity();
        if (!b->interactable || !b->enabled() || !e.activeInHierarchy() || (!all && kNever.count(e.name()))) continue;
        if (std::find(out.begin(), out.end(), e.name()) == out.end()) out.push_back(e.name());
    }
    return out;
}

std::string SoakPlayer::context() const {
    engine::Runtime& rt = run_->runtime();
    std::string out = " (layout " + std::to_string(builtIndex_) + ", time scale " +
                      std::to_string(rt.time().timeScale) + ", live buttons:";
    for (const std::string& b : liveButtons(true)) out += " " + b;
    out += "; last events:";
    const std::vector<std::string>& lines = rt.trace().lines();
    // At most the last 12 lines, and only those since the last load, because frame() drops the
    // trace there.
    for (std::size_t i = lines.size() > 12 ? lines.size() - 12 : 0; i < lines.size(); ++i) {
        // Parsing without exceptions: a malformed line gives a value that is no object and is
        // passed over.
        const nlohmann::json e = nlohmann::json::parse(lines[i], nullptr, false);
        if (e.is_object()) out += " " + e.value("event", "?");
    }
    return out + ")";
}

// Takes in the trace lines from scanned_ onward and returns whether a scene load was among them.
// The text search picks out the few lines worth parsing; a levelBuilt line without an index sets
// builtIndex_ to -1, which makes play() skip the stored input.
bool SoakPlayer::read(const std::vector<std::string>& lines) {
    bool loaded = false;
    for (std::size_t i = scanned_; i < lines.size(); ++i) {
        if (lines[i].find(R"("event":"sceneLoaded")") != std::string::npos) loaded = true;
        if (lines[i].find(R"("event":"levelBuilt")") != std::string::npos) {
            const nlohmann::json e = nlohmann::json::parse(lines[i], nullptr, false);
            if (e.is_object()) builtIndex_ = e.value("index", -1);
        }
    }
    // The watchdog gets the old scanned_, so this must come before the mark moves on, or it would
    // see no new lines.
    watchdog_.scan(lines, scanned_, now());
    scanned_ = lines.size();
    return loaded;
}

void SoakPlayer::frame() {
    engine::Runtime& rt = run_->runtime();
    rt.frame(LevelRun::kFrame);
    const bool loaded = read(rt.trace().lines());
    watchdog_.checkBalances(GameConstants::GetCoins(), GameConstants::GetCollectedRewardKeys());
    // Rounded to the nearest frame, since the summed clock may sit a hair under a whole frame and
    // truncation would then give the number before.
    const auto frameNo = static_cast<long long>(now() / LevelRun::kFrame + 0.5);
    // Progress means that something could be done, not that it was: a possible kick or a live
    // button is enough. A screen that keeps a button but leads nowhere is therefore never stuck,
    // and leadOn's own time limit has to end it.
    if (loaded || (frameNo % kLivenessFrames == 0 && (run_->readyToKick() || !liveButtons().empty())))
        lastProgress_ = now();
    if (loaded) {
        reloaded_ = true;
        run_->restartLevelClock();
        run_->forgetTrace();
        // The trace is empty again, so the mark returns to its start; kept at the old count, it
        // would skip the new level's first lines.
        scanned_ = 0;
    }
}

// The small tolerance keeps rounding in the summed clock from adding a frame: 0.25 s is meant to
// be 15 frames, not 16.
void SoakPlayer::runFor(double seconds) {
    const double until = now() + seconds;
    while (now() < until - 1e-9) frame();
}

// The press happens on the next frame, so callers run some frames afterwards to let it take
// effect.
void SoakPlayer::tap(const std::string& name) {
    run_->tap(name);
    ++figures_.taps;
    ++figures_.pressed[name];
}

void SoakPlayer::beginLevel() {
    reloaded_ = false;
    faults_.applyNext();
    // Keys the chest room is not asked to spend are spent as it would, so that the level-complete
    // screen goes on offering its videos rather than the chest alone.
    if (!settings_.takeChest && GameConstants::GetCollectedRewardKeys() >= LevelCompleteScript::kChestKeys)
        GameConstants::SetCollectedRewardKeys(0);
    // The level's objects are built on the frames after its load.
    runFor(2 * LevelRun::kFrame);
    const int keys = static_cast<int>(run_->runtime().findAll<keyScript>().size());
    // The starting balances are taken after the key reset above, so that reset is not part of what
    // the level changed.
    watchdog_.levelStarted(GameConstants::GetCoins(), GameConstants::GetCollectedRewardKeys(), keys);
    memory_.sample(MemoryTrend::residentMb());
}

// Plays one level toward a win or a loss. A planned win that ends in neither falls through to the
// misses below, so that the level still gets an outcome; a missed kick may also win it, which ends
// the loop just the same.
void SoakPlayer::play(bool lose) {
    if (!lose && builtIndex_ >= 0) {
        std::vector<PlannedSwipe> swipes = LevelRun::fromFile(StoredSolutions::fileFor(builtIndex_).string());
        run_->setSwipes(swipes);
        // Swipe times are on the level clock, so the wait runs from the last swipe's start; with
        // no swipes it is the replay allowance alone.
        const double until = (swipes.empty() ? 0.0 : swipes.back().t) + StoredSolutions::kReplaySeconds;
        while (run_->time() < until && !run_->passed() && !run_->failed() && !stuck()) frame();
        if (!run_->passed()) {
            ++figures_.lostPlannedWins;
            if (settings_.logTaps) std::fprintf(stderr, "layout %d: its stored input did not win\n", builtIndex_);
        }
        if (run_->passed() || run_->failed()) return;
    }
    for (int miss = 0; miss < kMisses && !run_->passed() && !run_->failed(); ++miss) {
        const double waitUntil = run_->time() + kKickerWait;
        while (!run_->readyToKick() && run_->time() < waitUntil && !run_->passed() && !run_->failed()) frame();
        glm::vec3 at, forward;
        // A kicker not ready in time uses up one of the misses, which bounds the whole loop.
        if (!run_->readyToKick() || !run_->kicker(at, forward)) continue;
        // Kicked hard out to one side or the other, flatter each time, to miss the mates.
        const glm::vec2 from = run_->screenOf(at);
        const float side = miss % 2 ? 10.0f : LevelRun::kScreen.x - 10.0f;
        // The integer division changes the height once per pair of sides: misses 0 and 1 end 900
        // pixels above the kicker, 2 and 3 end 750 above, 4 and 5 end 600 above. Even misses go to
        // x = 1070, odd ones to x = 10.
        const glm::vec2 to{side, from.y - 900.0f + 150.0f * static_cast<float>(miss / 2)};
        run_->setSwipes({{run_->time() + 0.1, {from, to}, 0.35}});
        const double until = run_->time() + kMissOutcome;
        while (run_->time() < until && !run_->passed() && !run_->failed()) frame();
    }
    if (run_->passed() || run_->failed()) return;
    // Mates took every miss: a player who cannot end the level skips it.
    const std::vector<std::string> live = liveButtons(true);
    // The full list is needed here, since SkipBtn is among the buttons liveButtons() normally
    // leaves out.
    if (std::find(live.begin(), live.end(), "SkipBtn") == live.end()) return;
    ++figures_.skips;
    tap("SkipBtn");
    runFor(0.5);
}

// Taps through the screens after a level until the game scene loads again. Returns true at once if
// a skip has already brought the load, and false after reporting a soft lock, which ends the soak.
bool SoakPlayer::leadOn() {
    const double giveUp = now() + kScreenSeconds;
    int tapsHere = 0;
    std::vector<std::string> screen;  // the live buttons when the taps were last counted
    while (!reloaded_) {
        runFor(0.25);
        if (reloaded_) break;
        if (stuck()) {
            watchdog_.softLock("no swipe, no live button and no scene load for 30 s" + context());
            return false;
        }
        if (now() > giveUp) {
            watchdog_.softLock("a screen that never led on" + context());
            return false;
        }
        const std::vector<std::string> live = liveButtons();
        if (live.empty()) continue;
        // Another panel came up: the player looks at it afresh.
        if (live != screen) {
            screen = live;
            tapsHere = 0;
        }
        std::vector<std::string> leading, other;
        for (const std::string& b : live)
            if (settings_.takeChest || b != "ChestBoxButton") (kLeading.count(b) ? leading : other).push_back(b);
        // Interest in offers fades with each tap on the same screen: with an offerChance of 0.8 it
        // is 0.8 at first, 0.4 after four taps and 0 after eight. From then on a leading button is
        // taken whenever there is one.
        const float keen = settings_.offerChance * (1.0f - static_cast<float>(tapsHere) / kTapsBeforeLeaving);
        std::string choice;
        const auto closer =
            std::find_if(live.begin(), live.end(), [](const std::string& b) { return kClosing.count(b); });
        // With takeChest off, the chest's button is in neither list; if it is the only one live,
        // the loop just waits.
        if (settings_.takeChest && std::find(live.begin(), live.end(), "ChestBoxButton") != live.end())
            // A panel over the chest's button would take the tap meant for it.
            choice = closer != live.end() ? *closer : "ChestBoxButton";
        else if (!other.empty() && (leading.empty() || random_.value() < keen))
            choice = pick(random_, other);
        else if (!leading.empty())
            choice = pick(random_, leading);
        else
            continue;
        if (settings_.logTaps) {
            std::fprintf(stderr, "t=%.2f live:", now());
            for (auto& b : live) std::fprintf(stderr, " %s", b.c_str());
            std::fprintf(stderr, " -> %s\n", choice.c_str());
        }
        tap(choice);
        ++tapsHere;
        runFor(0.5);
    }
    return true;
}

SoakFigures SoakPlayer::run() {
    engine::ProcessState::resetAll();
    // A player who agrees to ads, so that every format is asked for.
    sdk::ConsentProfile agrees;
    // The consent answer and the first ad faults are set before the run is built, because a plain
    // start passes through the consent and plugin scenes while it is being built.
    agrees.headlessAnswer = sdk::ConsentProfile::Answer::Accept;
    sdk::ConsentInformation::get().setProfile(agrees);
    faults_.applyNext();
    run_ = std::make_unique<LevelRun>(0, settings_.seed, LevelStart::Plain);
    // Reads the start-up's lines for the first layout's index before they are dropped.
    read(run_->runtime().trace().lines());
    run_->forgetTrace();
    scanned_ = 0;
    // Start-up time must not count toward being stuck.
    lastProgress_ = now();
    for (int level = 0; level < settings_.levels; ++level) {
        beginLevel();
        const bool lose = random_.value() < settings_.lossChance;
        play(lose);
        ++figures_.levelsPlayed;
        if (run_->passed()) ++figures_.wins;
        if (run_->failed()) ++figures_.losses;
        // A skip that has already loaded the next level leaves neither outcome, since the counts
        // started afresh; reloaded_ tells it from a level that hangs. It adds to levelsPlayed but
        // to neither wins nor losses.
        if (!run_->passed() && !run_->failed() && !reloaded_) {
            std::string live;
            for (const std::string& b : liveButtons()) live += " " + b;
            watchdog_.softLock("a level that never came to an end (layout " + std::to_string(builtIndex_) +
                               (run_->readyToKick() ? ", a kick possible" : ", no kick possible") +
                               ", live buttons:" + (live.empty() ? " none" : live) + ")");
            break;
        }
        if (!leadOn()) break;
    }
    // Closed before the counts below are copied, so that they include whatever this last step
    // adds.
    watchdog_.finish(now());
    figures_.simulatedSeconds = now();
    figures_.faultsInjected = faults_.injected();
    figures_.rewardedRequests = watchdog_.rewardedRequests();
    figures_.softLocks = watchdog_.softLocks();
    figures_.doubleCredits = watchdog_.doubleCredits();
    figures_.requestsWithoutOneOutcome = watchdog_.requestsWithoutOneOutcome();
    figures_.reports = watchdog_.reports();
    figures_.memoryStartMb = memory_.first();
    figures_.memoryEndMb = memory_.last();
    figures_.memorySlopeMbPerLevel = memory_.slopeMbPerLevel();
    figures_.memoryFirstQuarterMb = memory_.firstQuarterMb();
    figures_.memoryLastQuarterMb = memory_.lastQuarterMb();
    // With judgeMemory off this stays false whatever the samples show, while the memory figures
    // above are still filled in.
    figures_.memoryGrows = settings_.judgeMemory && memory_.grows(settings_.memoryToleranceMb);
    return figures_;
}

}  // namespace velmora
