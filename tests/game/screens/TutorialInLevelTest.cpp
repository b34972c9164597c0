/*
 * Runs the tutorial hints inside real levels, where players, camera and stored solutions are
 * present. LevelRun advances the scene to a given time, the helpers find the hint objects in it,
 * and the tests check where the swipe hand points, that the hints leave touches alone and that the
 * levels can still be won beneath them.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"
#include "game/players/MatePlayer.h"
#include "game/players/PlayerManager.h"
#include "game/screens/TutorialScript.h"
#include "levelrun/LevelRun.h"
#include "levelrun/StoredSolutions.h"

using velmora::LevelRun;
using velmora::TutorialScript;

// The hints as they run in the shipped game scene, over the shipped levels.

namespace {

// Gives null both when the scene has no Tutorial and when it is inactive, so callers assert on the
// result before using it.
TutorialScript* hints(LevelRun& run) {
    engine::Entity* tutorial = run.runtime().findEntity("Tutorial");
    return tutorial && tutorial->activeInHierarchy() ? tutorial->get<TutorialScript>() : nullptr;
}

// The walk starts at the entity itself, so the Tutorial root counts as well as everything below
// it.
bool underTutorial(const engine::Entity* e) {
    for (; e; e = e->parent())
        if (e->name() == "Tutorial") return true;
    return false;
}

TEST(TutorialInLevel, TheSwipeHandStrokesToTheTargetedMatesScreenPoint) {
    LevelRun run(1);
    run.runUntil(1.0);
    TutorialScript* script = hints(run);
    ASSERT_NE(script, nullptr);
    // A mate becomes the target once a pass reaches the one before him; here the furthest one is.
    velmora::PlayerManager* players = velmora::PlayerManager::Instance.get();
    ASSERT_NE(players, nullptr);
    velmora::MatePlayer* furthest = nullptr;
    // Furthest means the largest x. Setting him as the target directly avoids having to play
    // passes up to him.
    for (velmora::MatePlayer* m : run.runtime().findAll<velmora::MatePlayer>())
        if (!furthest || m->transform().position().x > furthest->transform().position().x) furthest = m;
    ASSERT_NE(furthest, nullptr);
    players->targetedMate = furthest;
    // Projected with the run's own screen size, so the result is in the same pixels as aimPoint()
    // and the hand's position.
    const glm::vec3 p = engine::Camera::main()->worldToScreenPoint(furthest->transform().position(), LevelRun::kScreen);
    const glm::vec2 mate{p.x, p.y};
    EXPECT_LT(glm::distance(script->aimPoint(), mate), 0.5f);

    script->SetAnimation();
    // A stroke lasts one second and then starts over from the rest, so the hand is read one frame
    // before the end, when it is within a few pixels of the mate.
    run.runUntil(run.time() + 59.0 / 60.0);
    EXPECT_LT(glm::distance(script->hand->get<engine::RectTransform>()->position(), mate), 4.0f);
}

TEST(TutorialInLevel, NothingOfTheHintsTakesATouch) {
    for (int level : {0, 2}) {  // the swipe hint, and the camera hint
        LevelRun run(level);
        run.runUntil(1.0);
        ASSERT_NE(hints(run), nullptr) << "level " << level;
        int shown = 0;
        for (const engine::UiNode& n : engine::UiTree::collect(run.runtime(), LevelRun::kScreen)) {
            // Hidden hints are skipped, and shown counts the rest, so the check after the loop
            // fails if there was hardly anything to test.
            if (!underTutorial(n.entity) || !n.entity->activeInHierarchy()) continue;
            ++shown;
            EXPECT_FALSE(engine::UiTree::takesPointer(n)) << n.entity->name() << " in level " << level;
        }
        EXPECT_GT(shown, 3) << "level " << level;
    }
}

TEST(TutorialInLevel, TheStoredInputsOfTheFirstLevelsStillWinWithTheHintsShowing) {
    // Levels count from 0 here, and the messages add 1 to give the player's number.
    for (int level = 0; level < 3; ++level) {
        LevelRun run(level);
        run.setSwipes(LevelRun::fromFile(velmora::StoredSolutions::fileFor(level).string()));
        run.runUntil(0.3);  // before the first swipe, which puts the hints away
        TutorialScript* script = hints(run);
        ASSERT_NE(script, nullptr) << "level " << level + 1;
        // Which hand shows depends on the level: the swipe hand in levels 0 and 1, the drag hand
        // in level 2.
        EXPECT_TRUE(script->hand->activeSelf() || script->horiHand->activeSelf()) << "level " << level + 1;
        // Plays the stored swipes until the level ends, with kReplaySeconds as the limit.
        run.runToOutcome(velmora::StoredSolutions::kReplaySeconds);
        EXPECT_TRUE(run.passed()) << "level " << level + 1;
    }
}

}  // namespace
