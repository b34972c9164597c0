#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/ui/UiTree.h"
#include "game/screens/GamePlayUiHandler.h"
#include "levelrun/LevelRun.h"
#include "levelrun/StoredSolutions.h"
#include "store/GameConstants.h"

// Every way into a sub-screen and back, played through the shipped game scene by taps, must leave
// the level's screens as a fresh level has them: the HUD up, praise on a pass, the banner on a goal.

using namespace velmora;

namespace {

// The stored level whose winning input passes to a mate before it scores; the one before it wins
// with a single shot.
constexpr int kPassLevel = 6;
// When a level's screens have settled: the fade-in and the key display are done by then.
constexpr double kSettled = 2.5;

// What the screens show and take: every visible element's place in the tree, its rectangle to
// the pixel and whether it takes the pointer. Texts are left out (a balance may differ).
std::vector<std::string> screens(LevelRun& run) {
    std::vector<std::string> out;
    for (const engine::UiNode& n : engine::UiTree::collect(run.runtime(), LevelRun::kScreen)) {
        if (n.alpha <= 0.01f) continue;
        std::string path;
        for (const engine::Entity* e = n.entity; e; e = e->parent()) path = e->name() + "/" + path;
        const engine::UiRect& r = n.bounds;
        const glm::vec2 lo = r.screenPoint(r.min), hi = r.screenPoint(r.max);
        path += " " + std::to_string(std::lround(lo.x)) + "," + std::to_string(std::lround(lo.y)) + " " +
                std::to_string(std::lround(hi.x)) + "," + std::to_string(std::lround(hi.y));
        if (n.interactable && engine::UiTree::takesPointer(n)) path += " live";
        out.push_back(path);
    }
    return out;
}

void tapAndWait(LevelRun& run, const std::string& name, double seconds = 0.6) {
    ASSERT_TRUE(engine::UiTree::centreOfNamed(run.runtime(), LevelRun::kScreen, name).has_value()) << name;
    run.tap(name);
    run.runUntil(run.time() + seconds);
}

// Plays the stored level's winning input from now: a pass to a mate, then the goal. The praise
// pops up on the reception and the banner sweeps in on the goal, both on screen.
void passAndScore(LevelRun& run, int level) {
    std::vector<PlannedSwipe> swipes = LevelRun::fromFile(StoredSolutions::fileFor(level).string());
    const double from = run.time();
    for (PlannedSwipe& s : swipes) s.t += from;
    run.setSwipes(swipes);
    run.runToOutcome(from + StoredSolutions::kReplaySeconds);
    ASSERT_TRUE(run.passed());
    EXPECT_GE(run.count("ShowGoalTexts"), 1) << "no praise on the pass";
    EXPECT_EQ(run.count("GoalTxtAnimation"), 1) << "no banner on the goal";
    run.runUntil(run.time() + 0.8);  // the banner is in the middle by now
    const auto* hud = run.runtime().findFirst<GamePlayUiHandler>();
    ASSERT_NE(hud, nullptr) << "the HUD is not up";
    EXPECT_TRUE(hud->revealed());
    bool bannerShown = false;
    for (const engine::UiNode& n : engine::UiTree::collect(run.runtime(), LevelRun::kScreen))
        bannerShown = bannerShown || (n.entity == &hud->greatJobTxt->entity() && n.alpha > 0.5f);
    EXPECT_TRUE(bannerShown) << "the goal banner is not on screen";
}

struct Trip {
    const char* name;
    std::vector<const char*> taps;
};

class ScreenRoundTrips : public testing::TestWithParam<Trip> {
  protected:
    engine::LogCapture quiet;
};

TEST_P(ScreenRoundTrips, LeaveTheScreensAsAFreshLevelHasThem) {
    LevelRun run(kPassLevel);
    run.runUntil(kSettled);
    const auto fresh = screens(run);
    for (const char* tap : GetParam().taps) tapAndWait(run, tap);
    run.runUntil(run.time() + 1.0);
    EXPECT_EQ(screens(run), fresh);
    passAndScore(run, kPassLevel);
}

INSTANTIATE_TEST_SUITE_P(ByTaps, ScreenRoundTrips,
                         testing::Values(Trip{"Shop", {"CustomizeBtn", "ShopCloseBtn"}},
                                         Trip{"Settings", {"SettingBtn", "SettingsCloseBtn"}},
                                         Trip{"ShopTabsAndSettings",
                                              {"CustomizeBtn", "KitTabBtn", "ShopCloseBtn", "SettingBtn", "MusicBtn",
                                               "MusicBtn", "SettingsCloseBtn"}},
                                         Trip{"SettingsThenShopTwice",
                                              {"SettingBtn", "SettingsCloseBtn", "CustomizeBtn", "ShopCloseBtn",
                                               "CustomizeBtn", "NextPageBtn", "ShopCloseBtn"}}),
                         [](const testing::TestParamInfo<Trip>& trip) { return std::string(trip.param.name); });

// The result screens' sub-screens end in the next level: it must open as any fresh level does.
struct ResultTrip {
    const char* name;
    int keys;  // held when the won level starts; three bring the chest room
    std::vector<const char*> taps;
};

class ResultRoundTrips : public testing::TestWithParam<ResultTrip> {
  protected:
    engine::LogCapture quiet;
};

TEST_P(ResultRoundTrips, OpenTheNextLevelAsAFreshOne) {
    std::vector<std::string> fresh;
    {
        LevelRun reference(kPassLevel);
        reference.runUntil(kSettled);
        fresh = screens(reference);
    }
    LevelRun run(kPassLevel - 1);
    GameConstants::SetCollectedRewardKeys(GetParam().keys);
    run.setSwipes(LevelRun::fromFile(StoredSolutions::fileFor(kPassLevel - 1).string()));
    run.runToOutcome(StoredSolutions::kReplaySeconds);
    ASSERT_TRUE(run.passed());
    while (run.count("LevelEnd") == 0 && run.time() < StoredSolutions::kReplaySeconds) run.runUntil(run.time() + 0.5);
    ASSERT_EQ(run.count("LevelEnd"), 1);
    run.runUntil(run.time() + 1.0);
    const auto& taps = GetParam().taps;
    for (std::size_t i = 0; i + 1 < taps.size(); ++i) tapAndWait(run, taps[i], 2.5);
    tapAndWait(run, taps.back(), 0.0);
    ASSERT_TRUE(run.continueIntoReload(10.0));
    ASSERT_EQ(GameConstants::getLevelNumber(), kPassLevel);
    run.runUntil(kSettled);
    EXPECT_EQ(screens(run), fresh);
    passAndScore(run, kPassLevel);
}

INSTANTIATE_TEST_SUITE_P(ByTaps, ResultRoundTrips,
                         testing::Values(ResultTrip{"ChestRoom",
                                                    3,
                                                    {"ChestBoxButton", "ChestBox0", "ChestBox2", "ChestBox4",
                                                     "ChestContinueBtn"}},
                                         ResultTrip{"GiftView", 0, {"NextBtn", "NoThanksBtn", "NextBtn"}}),
                         [](const testing::TestParamInfo<ResultTrip>& trip) { return std::string(trip.param.name); });

}  // namespace
