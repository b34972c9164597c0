/*
 * Plays stored levels through LevelRun and checks the in-game HUD: its level label, when it
 * appears, which parts of it take touches, where the skip button sits and what a press on it does.
 * Each test builds its own run from a level index that counts from zero and moves it on with
 * runUntil, which takes a point on the run's clock, not a duration. Tests that need the HUD up
 * call dismissMenu first, because it stays hidden until the menu goes.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"
#include "game/screens/GamePlayUiHandler.h"
#include "levelrun/LevelRun.h"
#include "levelrun/StoredSolutions.h"
#include "scenes/GameData.h"
#include "store/GameConstants.h"

// The HUD as it runs in the shipped game scene, under the shipped menu.

using velmora::GamePlayUiHandler;
using velmora::LevelRun;

namespace {

GamePlayUiHandler& hud(LevelRun& run) {
    auto* h = run.runtime().findFirst<GamePlayUiHandler>();
    EXPECT_NE(h, nullptr);
    return *h;
}

// The walk starts at the entity itself, so the Hud root counts as part of the HUD; a null entity
// gives false.
bool underHud(const engine::Entity* e) {
    for (; e; e = e->parent())
        if (e->name() == "Hud") return true;
    return false;
}

// The first tap on the play button sends the menu away, as a player does.
void dismissMenu(LevelRun& run) {
    run.runUntil(0.4);
    run.tap("PlayBtn");
    run.runUntil(1.5);
}

TEST(GamePlayHudInLevel, TheLabelShowsTheStoredLevelPlusOneInEveryLevel) {
    const int levels = static_cast<int>(velmora::GameData::get().levels.size());
    for (int level = 0; level < levels; ++level) {
        LevelRun run(level);
        // The label is read while the menu still covers the level, so its text must be set before
        // the HUD is revealed. Index 0 must read "Level 1".
        run.runUntil(0.1);
        EXPECT_EQ(hud(run).levelTxt->text, "Level " + std::to_string(level + 1));
    }
}

TEST(GamePlayHudInLevel, TheHudWaitsUnderTheMenuAndOnlyItsSkipButtonTakesATouch) {
    LevelRun run(4);
    run.runUntil(1.0);
    EXPECT_FALSE(hud(run).revealed());
    EXPECT_FALSE(engine::UiTree::centreOfNamed(run.runtime(), LevelRun::kScreen, "SkipBtn").has_value());

    dismissMenu(run);
    ASSERT_TRUE(hud(run).revealed());
    int shown = 0;
    for (const engine::UiNode& n : engine::UiTree::collect(run.runtime(), LevelRun::kScreen)) {
        if (!underHud(n.entity)) continue;
        ++shown;
        // The equality works both ways: the skip button must take the pointer, and any other HUD
        // node that does so fails, since it would swallow swipes meant for the game.
        EXPECT_EQ(engine::UiTree::takesPointer(n), n.entity->name() == "SkipBtn") << n.entity->name();
    }
    // Keeps the loop from passing merely because it found few or no HUD nodes.
    EXPECT_GT(shown, 10);
}

TEST(GamePlayHudInLevel, TheSkipButtonStandsClearOfEveryStoredSwipe) {
    LevelRun run(0);
    dismissMenu(run);
    const engine::UiNode* skip = nullptr;
    // Kept in a named vector because skip points into it and is used to the end of the test.
    const auto nodes = engine::UiTree::collect(run.runtime(), LevelRun::kScreen);
    for (const engine::UiNode& n : nodes)
        if (n.entity->name() == "SkipBtn") skip = &n;
    ASSERT_NE(skip, nullptr);
    // Where the stored swipes begin, over the kicker, with a margin all round.
    for (const glm::vec2 corner : skip->bounds.screenCorners())
        EXPECT_FALSE(corner.x > 280.0f && corner.x < 474.0f && corner.y > 1144.0f) << corner.x << ", " << corner.y;
    // The button as laid out in level 0 is held against every point of every level's stored
    // swipes, not only their first points.
    const int levels = static_cast<int>(velmora::GameData::get().levels.size());
    for (int level = 0; level < levels; ++level)
        for (const velmora::PlannedSwipe& s : LevelRun::fromFile(velmora::StoredSolutions::fileFor(level).string()))
            for (const glm::vec2 p : s.points)
                EXPECT_FALSE(skip->bounds.contains(p)) << "level " << level + 1 << " at " << p.x << ", " << p.y;
}

TEST(GamePlayHudInLevel, SkipStoresTheNextLevelOnceAndLoadsItWithNoFade) {
    LevelRun run(6);
    dismissMenu(run);
    engine::Button* skip = nullptr;
    for (engine::Button* b : run.runtime().findAll<engine::Button>())
        if (b->entity().name() == "SkipBtn") skip = b;
    ASSERT_NE(skip, nullptr);
    // Pressed twice before the scene goes: the level moves on once.
    skip->click();
    skip->click();
    // Taken after both presses, so the difference measured below is the wait for the reload alone:
    // at most two frames.
    const double pressedAt = run.runtime().time().realTime;
    ASSERT_TRUE(run.continueIntoReload(5.0));
    EXPECT_LE(run.runtime().time().realTime - pressedAt, 2 * LevelRun::kFrame) << "the next level loads at once";
    // From index 6, two presses must store 7, not 8; the label then adds one and reads "Level 8".
    EXPECT_EQ(velmora::GameConstants::getLevelNumber(), 7);
    run.runUntil(0.1);
    EXPECT_EQ(hud(run).levelTxt->text, "Level 8");
}

}  // namespace
