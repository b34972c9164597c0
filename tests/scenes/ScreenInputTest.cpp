/*
 * Drives level 6 in a LevelRun with taps and stored swipes, then reads the outcome from the UI
 * tree, the run's event counts, the stored level number and ball data, the crowd's audio source
 * and the goal's particles. The fixture builds a new run for each test and counts the clicks
 * GameManager announces. Effects show as the run's time advances, so taps are followed by a wait.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTree.h"
#include "game/feedback/AudioManager.h"
#include "game/level/GameManager.h"
#include "game/level/GroungGizmos.h"
#include "levelrun/LevelRun.h"
#include "levelrun/StoredSolutions.h"
#include "scenes/GameData.h"
#include "store/FootballData.h"
#include "store/GameConstants.h"

// What the buttons of the shipped game scene do with a press: each one clicks, none of them
// throws a reward away, and the shop keeps the pitch quiet while it is open.

using namespace velmora;

namespace {

// A level far enough in for every menu button, whose winning input passes before it scores.
constexpr int kLevel = 6;

bool under(const engine::Entity* e, const std::string& name) {
    for (; e; e = e->parent())
        if (e->name() == name) return true;
    return false;
}

// Nothing here checks that the tap landed, so a test can also tap a button that should do nothing,
// as SkipBtn after a goal.
void tapAndWait(LevelRun& run, const std::string& name, double seconds = 0.6) {
    run.tap(name);
    run.runUntil(run.time() + seconds);
}

// Call it at the start of a run: the swipe times are used as stored, not shifted by the time
// already played.
void win(LevelRun& run) {
    run.setSwipes(LevelRun::fromFile(StoredSolutions::fileFor(kLevel).string()));
    run.runToOutcome(StoredSolutions::kReplaySeconds);
    ASSERT_TRUE(run.passed());
}

class ScreenInput : public testing::Test {
  protected:
    // Declared before the run, so it is built first and destroyed last and covers the level's
    // whole life.
    engine::LogCapture quiet;
    LevelRun run{kLevel};
    int clicks = 0;

    void SetUp() override {
        GameManager::ButtonClicke.add(static_cast<const void*>(this), [this] { ++clicks; });
    }
    // The event is static and its handler holds this fixture, so it must go before the fixture
    // does; the address is the key that finds it again.
    void TearDown() override { GameManager::ButtonClicke.remove(static_cast<const void*>(this)); }
};

TEST_F(ScreenInput, FromAGoalUntilTheCompleteScreenNoTapSkipsOrOpensAScreen) {
    win(run);
    run.runUntil(run.time() + 0.5);
    for (const engine::UiNode& n : engine::UiTree::collect(run.runtime(), LevelRun::kScreen)) {
        if (!under(n.entity, "MainMenuPanel") && !under(n.entity, "GamePlayPanel")) continue;
        EXPECT_FALSE(n.interactable && engine::UiTree::takesPointer(n)) << n.entity->name() << " is live";
    }
    tapAndWait(run, "SkipBtn", 0.5);
    EXPECT_EQ(run.count("SkipBtn"), 0);
    EXPECT_EQ(GameConstants::getLevelNumber(), kLevel);

    while (run.count("LevelEnd") == 0 && run.time() < StoredSolutions::kReplaySeconds) run.runUntil(run.time() + 0.5);
    ASSERT_EQ(run.count("LevelEnd"), 1);
    run.runUntil(run.time() + 1.0);
    const auto nodes = engine::UiTree::collect(run.runtime(), LevelRun::kScreen);
    const auto next = engine::UiTree::centreOfNamed(run.runtime(), LevelRun::kScreen, "NextBtn");
    ASSERT_TRUE(next.has_value());
    const engine::UiNode* hit = engine::UiTree::hit(nodes, *next);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->interactable) << "the complete screen takes its taps";
    // NextBtn has not been tapped yet: the number must go from 6 to 7 by the time the complete
    // screen is up, not on leaving it.
    EXPECT_EQ(GameConstants::getLevelNumber(), kLevel + 1) << "the complete screen paid and moved on";
}

TEST_F(ScreenInput, EveryButtonOfTheGameSceneClicksOnceAndNoneGivesTheShopAway) {
    GameConstants::SetCoins(0);
    run.runUntil(1.0);
    tapAndWait(run, "CustomizeBtn");  // the shop makes its cards when it first opens
    // Handles rather than pointers, because a click may destroy a button later in the list; such a
    // button is then skipped.
    std::vector<engine::Handle<engine::Button>> buttons;
    for (const auto& e : run.runtime().entities())
        if (auto* b = e->get<engine::Button>(); b && b->bindingCount() > 0) buttons.emplace_back(b);
    std::set<std::string> names;
    for (auto& handle : buttons) {
        engine::Button* b = handle.get();
        if (!b) continue;
        // An earlier click may have closed the panel this button sits in, so its whole chain of
        // parents is switched on again. The click is then made directly, whatever covers the
        // button.
        for (engine::Entity* e = &b->entity(); e; e = e->parent()) e->setActive(true);
        b->interactable = true;
        const int before = clicks;
        b->click();
        EXPECT_EQ(clicks - before, 1) << b->entity().name();
        names.insert(b->entity().name());
    }
    // Without this list the loop above would also pass if it had found few buttons or none.
    for (const char* shipped : {"PlayBtn", "CustomizeBtn", "SettingBtn", "SkipBtn", "ShopCloseBtn", "Card0",
                                "KitTabBtn", "NextBtn", "RetryBtn", "ChestContinueBtn", "MultiplierBtn", "RateUsBtn",
                                "VibrationBtn", "PrivacyBtn", "SettingsCloseBtn"})
        EXPECT_TRUE(names.count(shipped)) << shipped << " was not among the buttons";

    FootballData footballs;
    int owned = 0;
    const int items = static_cast<int>(GameData::get().shop.footballs.size());
    for (int i = 0; i < items; ++i) owned += footballs.GetData(i) > 0 ? 1 : 0;
    EXPECT_LT(owned, items) << "a shipped button unlocked every item";
}

TEST_F(ScreenInput, TheShopSilencesTheCrowdWhileItIsOpenAndLeavesTheMusicSettingAlone) {
    run.runUntil(1.0);
    engine::AudioSource* crowd = AudioManager::instance ? AudioManager::instance->ambience.get() : nullptr;
    ASSERT_NE(crowd, nullptr);
    tapAndWait(run, "CustomizeBtn");
    EXPECT_TRUE(crowd->muted());
    tapAndWait(run, "ShopCloseBtn");
    EXPECT_FALSE(crowd->muted());
    EXPECT_FLOAT_EQ(crowd->volume(), AudioManager::kAmbienceVolume);

    // The shop works through the mute flag and the music setting through the volume, so closing
    // the shop must lift the first without writing the second.
    AudioManager::instance->applyMusic(false);  // the music switch off
    tapAndWait(run, "CustomizeBtn");
    tapAndWait(run, "ShopCloseBtn");
    EXPECT_FLOAT_EQ(crowd->volume(), 0.0f) << "closing the shop turned the music back on";
}

TEST_F(ScreenInput, TheGoalPostsSparkOnAGoalOnly) {
    run.runUntil(0.1);
    const auto* gizmos = run.runtime().findFirst<GroungGizmos>();
    ASSERT_TRUE(gizmos && gizmos->goalPostHit);
    run.setSwipes(LevelRun::fromFile(StoredSolutions::fileFor(kLevel).string()));
    while (run.count("ShowGoalTexts") == 0 && run.time() < 30.0) run.runUntil(run.time() + 0.1);
    // The loop stops at the first praise, which the pass brings before the goal, so a particle
    // here would come from the pass.
    EXPECT_EQ(gizmos->goalPostHit->particleCount(), 0) << "a pass is no goal";
    run.runToOutcome(StoredSolutions::kReplaySeconds);
    ASSERT_TRUE(run.passed());
    run.runUntil(run.time() + 0.2);
    EXPECT_GT(gizmos->goalPostHit->particleCount(), 0);
}

}  // namespace
