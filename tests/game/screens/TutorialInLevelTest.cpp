#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiTree.h"
#include "game/ball/BallController.h"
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

namespace {

// The stroke the hand shows is a swipe that kicks: begun where the hand begins (on the ball at
// the kicker's feet) and drawn to where it ends, it takes the kick instead of turning the camera,
// whether drawn as fast as a flick or as slowly as the hand moves.
TEST(TutorialInLevel, ASwipeAlongTheHandsPathKicks) {
    for (int level : {0, 1, 2}) {
        for (double duration : {0.35, TutorialScript::kSwipeSeconds}) {
            SCOPED_TRACE("stored level " + std::to_string(level) + ", " + std::to_string(duration) + " s");
            LevelRun run(level);
            run.runUntil(0.3);
            TutorialScript* script = hints(run);
            ASSERT_NE(script, nullptr);
            // From the third level the camera hint comes first; its end brings the swipe hint.
            if (script->tutroialtype == velmora::tutroialType::horizontal) script->OnCameraDrag(false);
            script->SetAnimation();
            const auto handAt = [&] { return script->hand->get<engine::RectTransform>()->position(); };
            const glm::vec2 from = handAt();
            run.runUntil(run.time() + 59.0 / 60.0);
            const glm::vec2 to = handAt();
            ASSERT_GT(glm::distance(from, to), 200.0f);

            velmora::PlannedSwipe swipe;
            swipe.t = run.time() + 0.1;
            swipe.duration = duration;
            for (int i = 0; i <= 8; ++i) swipe.points.push_back(glm::mix(from, to, static_cast<float>(i) / 8.0f));
            run.setSwipes({swipe});
            run.runUntil(swipe.t + duration + 0.3);
            EXPECT_EQ(run.count("kickEvent"), 1);
            EXPECT_EQ(run.count("kickOutOfRange"), 0);
        }
    }
}

struct Box {
    glm::vec2 lo{1e9f}, hi{-1e9f};
    bool meets(const Box& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
};
Box boxOf(const engine::UiNode& n) {
    Box b;
    for (glm::vec2 c : n.bounds.screenCorners()) {
        b.lo = glm::min(b.lo, c);
        b.hi = glm::max(b.hi, c);
    }
    return b;
}

// The fingertip as the picture shows it: the top of the hand sprite's finger, laid out through the
// hand's drawn rectangle the way the overlay places a sprite's points.
std::optional<glm::vec2> drawnFingertip(LevelRun& run) {
    for (const engine::UiNode& n : engine::UiTree::collect(run.runtime(), LevelRun::kScreen)) {
        if (n.entity->name() != "TutorialHand" || n.alpha <= 0.0f) continue;
        const engine::Image* image = n.entity->get<engine::Image>();
        const engine::SpriteDef* def = image ? engine::SpriteLibrary::shared().find(image->sprite) : nullptr;
        if (!def || def->layers.empty()) return std::nullopt;
        const glm::vec4 finger = def->layers.front().box;
        const glm::vec2 u{(finger.x + finger.z) * 0.5f, finger.y};
        const glm::vec2 size = n.bounds.size();
        return n.bounds.screenPoint({n.bounds.min.x + u.x * size.x, n.bounds.min.y + (1.0f - u.y) * size.y});
    }
    return std::nullopt;
}

// Where the hand is drawn, frame by frame over a whole loop, against the ball as the camera that
// draws the frame shows it: each stroke begins with the fingertip on the ball and runs straight
// on toward the aim, with the menu up and after PLAY alike.
TEST(TutorialInLevel, TheDrawnHandStrokesFromTheBallOnScreenTowardTheAim) {
    const struct {
        int level;
        bool play;
    } cases[] = {{0, false}, {0, true}, {1, false}, {1, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("stored level " + std::to_string(c.level) + (c.play ? ", after PLAY" : ", menu up"));
        LevelRun run(c.level);
        run.runUntil(0.3);
        TutorialScript* script = hints(run);
        ASSERT_NE(script, nullptr);
        if (c.play) {
            run.tap("PlayBtn");
            run.runUntil(run.time() + 0.5);
        }
        // The third level shows the camera hint first; once it is followed the swipe hint runs.
        if (script->tutroialtype == velmora::tutroialType::horizontal) script->OnCameraDrag(false);
        const velmora::BallController* ball = run.runtime().findFirst<velmora::BallController>();
        ASSERT_NE(ball, nullptr);
        float nearestStart = 1e9f, furthest = 0.0f, worstAside = 0.0f;
        int restarts = 0;
        float previous = -1.0f;
        for (int frame = 0; frame < 75; ++frame) {
            run.runUntil(run.time() + 1.0 / 60.0);
            const std::optional<glm::vec2> tip = drawnFingertip(run);
            ASSERT_TRUE(tip.has_value()) << "frame " << frame;
            if (c.play) {  // with the menu gone the stroke crosses no button that takes a press
                const auto nodes = engine::UiTree::collect(run.runtime(), LevelRun::kScreen);
                for (const engine::UiNode& h : nodes) {
                    if (h.entity->name() != "TutorialHand") continue;
                    for (const engine::UiNode& n : nodes) {
                        if (!n.interactable || n.alpha <= 0.0f || !engine::UiTree::takesPointer(n) ||
                            !n.entity->get<engine::Button>())
                            continue;
                        EXPECT_FALSE(boxOf(h).meets(boxOf(n))) << n.entity->name() << ", frame " << frame;
                    }
                }
            }
            const glm::vec3 b =
                engine::Camera::main()->worldToScreenPoint(ball->transform().position(), LevelRun::kScreen);
            const glm::vec2 from{b.x, b.y};
            const glm::vec2 stroke = script->aimPoint() - from;
            ASSERT_GT(glm::length(stroke), 300.0f);
            const float along = glm::dot(*tip - from, stroke) / glm::dot(stroke, stroke);
            const float aside = glm::length(*tip - from - along * stroke);
            worstAside = std::max(worstAside, aside);
            nearestStart = std::min(nearestStart, glm::distance(*tip, from));
            furthest = std::max(furthest, along);
            if (along < previous) {  // only ever back to the ball, as the next loop begins
                ++restarts;
                EXPECT_LT(along, 0.1f) << "frame " << frame;
            }
            previous = along;
        }
        EXPECT_LT(worstAside, 12.0f);    // on the straight line from the ball to the aim
        EXPECT_LT(nearestStart, 40.0f);  // the loop starts on the ball
        EXPECT_GT(furthest, 0.9f);       // and reaches the aim
        EXPECT_LE(restarts, 2);          // 75 frames hold two loops' starts at most
    }
}

// With the menu up and its buttons showing: one hint text at a time, and no text or camera hand
// over any button.
TEST(TutorialInLevel, OneHintTextAtATimeAndNoHintOverAButton) {
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE("stored level " + std::to_string(level));
        LevelRun run(level);
        for (double at : {0.2, 0.6, 1.0}) {
            run.runUntil(at);
            ASSERT_NE(hints(run), nullptr);
            const auto nodes = engine::UiTree::collect(run.runtime(), LevelRun::kScreen);
            std::vector<Box> buttons;
            for (const engine::UiNode& n : nodes)
                if (!underTutorial(n.entity) && n.entity->get<engine::Button>()) buttons.push_back(boxOf(n));
            ASSERT_FALSE(buttons.empty());
            int texts = 0;
            for (const engine::UiNode& n : nodes) {
                const std::string& name = n.entity->name();
                if (!underTutorial(n.entity) || (name != "SwipeText" && name != "DragText" && name != "CameraDragHand"))
                    continue;
                texts += name == "CameraDragHand" ? 0 : 1;
                for (const Box& b : buttons) EXPECT_FALSE(boxOf(n).meets(b)) << name << " at " << at << " s";
            }
            EXPECT_EQ(texts, 1) << at << " s";
        }
    }
}

// The text says what the hand shows: a shot where the kicker has no one to pass to.
TEST(TutorialInLevel, TheTextNamesAShotWhenThereIsNoMateToPassTo) {
    const struct {
        int level;
        bool pass;
    } cases[] = {{0, false}, {1, true}};
    for (const auto& c : cases) {
        LevelRun run(c.level);
        run.runUntil(0.3);
        TutorialScript* script = hints(run);
        ASSERT_NE(script, nullptr);
        EXPECT_EQ(script->swipeLabel->text, c.pass ? script->passText : script->shootText) << "level " << c.level;
        EXPECT_EQ(script->aimsAtMate(), c.pass) << "level " << c.level;
    }
}

// A drag of the camera where the hand pointed at a swipe puts the hint away for a moment only: it
// comes back to show the swipe while the kicker still holds the ball.
TEST(TutorialInLevel, TheSwipeHintComesBackAfterACameraDrag) {
    LevelRun run(0);
    run.runUntil(0.3);
    TutorialScript* script = hints(run);
    ASSERT_NE(script, nullptr);
    const glm::vec2 grass{900.0f, 1500.0f};  // far from the kicker
    run.runtime().input().press(grass);
    run.runUntil(run.time() + 0.2);
    run.runtime().input().release(grass + glm::vec2(-200.0f, 0.0f));
    run.runUntil(run.time() + 0.1);
    EXPECT_FALSE(script->hand->activeSelf());
    run.runUntil(run.time() + TutorialScript::kHintReturnSeconds + 0.1);
    EXPECT_TRUE(script->hand->activeSelf());
    EXPECT_EQ(run.count("kickEvent"), 0);
}

}  // namespace
