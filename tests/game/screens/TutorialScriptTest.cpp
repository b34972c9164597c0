#include "game/screens/TutorialScript.h"

#include <gtest/gtest.h>

#include "engine/EngineModules.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/RectTransform.h"
#include "game/ball/BallController.h"
#include "game/ball/InputManager.h"
#include "game/data/ScreenLooks.h"
#include "scenes/ui/TutorialHints.h"
#include "store/GameConstants.h"
#include "support/TestWorld.h"

using velmora::BallController;
using velmora::GameConstants;
using velmora::InputManager;
using velmora::TutorialScript;
using velmora::tutroialType;

namespace {

// The hints as the game scene builds them, over a camera that looks down the pitch at the goal;
// no player manager, so the swipe hand aims at the goal point.
struct TutorialWorld : testing_support::TestWorld {
    engine::Camera* camera = nullptr;
    engine::Entity* tutorial = nullptr;
    TutorialScript* script = nullptr;
    engine::Entity* kicker = nullptr;

    explicit TutorialWorld(int level) {
        engine::installEngineModules(runtime);
        runtime.input().setScreenSize({1080, 1920});
        GameConstants::setLevelNumber(level);
        engine::Entity& cam = create("MainCamera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({-40.0f, 6.0f, -26.0f});
        // The camera looks straight at the goal point, which goalOnScreen() projects again, so
        // that point falls in the middle of the screen, about (540, 960).
        cam.transform().lookAt({0.0f, 0.0f, -28.0f});
        camera = &cam.add<engine::Camera>();
        // Only its transform is needed, as the argument of OntakingPosition.
        kicker = &create("Kicker");

        velmora::TutorialLook look;
        look.swipeText = "SWIPE";
        look.dragText = "DRAG";
        runtime.beginBatch();
        tutorial = &create("Tutorial");
        velmora::buildTutorialHints(runtime, *tutorial, look);
        // The hints are built inactive and switched on after the batch, so the script starts with
        // its whole tree and the stored level in place.
        tutorial->setActive(false);
        runtime.endBatch();
        tutorial->setActive(true);  // as the level builder does for the first levels
        frame();
        script = tutorial->get<TutorialScript>();
    }

    engine::Entity& hand() const { return *script->hand; }
    glm::vec2 handAt() const { return hand().get<engine::RectTransform>()->position(); }
    bool handShown() const { return hand().activeSelf(); }
    bool dragHandShown() const { return script->horiHand->activeSelf(); }
    bool textShown() const { return script->swipeTxt->activeSelf(); }
    glm::vec2 goalOnScreen() const {
        const glm::vec3 p = camera->worldToScreenPoint({0.0f, 0.0f, -28.0f}, {1080, 1920});
        return {p.x, p.y};
    }
    // How many tweens move the swipe hand (stops them).
    int handTweens() { return engine::TweenModule::of(runtime).kill(hand()); }
};

TEST(TutorialHints, TheHintKindFollowsTheStoredLevel) {
    struct Case {
        int level;
        tutroialType kind;
        bool hand, dragHand;
    };
    for (const Case c : {Case{0, tutroialType::vertical, true, false}, Case{1, tutroialType::vertical, true, false},
                         Case{2, tutroialType::horizontal, false, true}}) {
        TutorialWorld w(c.level);
        EXPECT_EQ(w.script->tutroialtype, c.kind) << "level " << c.level;
        EXPECT_EQ(w.handShown(), c.hand) << "level " << c.level;
        EXPECT_EQ(w.dragHandShown(), c.dragHand) << "level " << c.level;
        // One hint at a time: the swipe's text waits while the camera hint shows.
        EXPECT_EQ(w.textShown(), c.hand) << "level " << c.level;
    }
}

TEST(TutorialHints, WithNoTargetedMateTheHandStrokesToTheGoalAndStartsOverFromItsRest) {
    TutorialWorld w(0);
    const glm::vec2 rest = w.script->initPos;
    const glm::vec2 goal = w.goalOnScreen();
    ASSERT_GT(glm::distance(rest, goal), 200.0f) << "the fixture's goal must lie away from the hand's rest";
    EXPECT_LT(glm::distance(w.script->aimPoint(), goal), 0.5f);
    // The constructor already ran one frame, so 58 more make 59 of the stroke's 60 and the hand is
    // almost at the goal. Two more pass the end, and the hand must be back near its rest. The 200
    // pixel check above keeps those two places from being mistaken for each other.
    w.frames(58);  // the stroke is one second long and began in the first frame
    EXPECT_LT(glm::distance(w.handAt(), goal), 3.0f);
    w.frames(2);
    EXPECT_LT(glm::distance(w.handAt(), rest), 60.0f) << "each stroke starts again from the rest";
}

TEST(TutorialHints, ATapHidesEveryHintAndATakePositionBringsTheSwipeBackAfterOneAndAHalfSeconds) {
    TutorialWorld w(2);
    w.seconds(0.3);
    InputManager::Ontap.raise();
    EXPECT_FALSE(w.handShown());
    EXPECT_FALSE(w.dragHandShown());
    EXPECT_FALSE(w.textShown());
    EXPECT_FALSE(w.script->handler.playing());

    BallController::OntakingPosition.raise(w.kicker->transform());
    // The hand returns to its rest at once, while still hidden, so it does not appear where the
    // last stroke broke off.
    EXPECT_LT(glm::distance(w.handAt(), w.script->initPos), 0.5f);
    // 1.45 s is just short of the 1.5 s delay, and 0.1 s more is just past it.
    w.seconds(1.45);
    EXPECT_FALSE(w.handShown());
    w.seconds(0.1);
    EXPECT_TRUE(w.handShown());
    EXPECT_TRUE(w.script->handler.playing());
    EXPECT_FALSE(w.textShown()) << "the text goes with the first touch for good";
    EXPECT_FALSE(w.dragHandShown());
}

TEST(TutorialHints, TakePositionsInARowLeaveOneStrokeOnTheHand) {
    TutorialWorld w(0);
    BallController::OntakingPosition.raise(w.kicker->transform());
    w.seconds(0.5);
    // The first delay would end at 1.5 s, and this one restarts the wait to end at 2.0 s. By 2.5 s
    // both would have fired, on top of the stroke the level began with, so a count of 1 shows that
    // older strokes are replaced and not stacked.
    BallController::OntakingPosition.raise(w.kicker->transform());
    w.seconds(2.0);
    EXPECT_EQ(w.handTweens(), 1);
}

TEST(TutorialHints, TheEndOfACameraDragLeadsFromTheCameraHintToTheSwipeHint) {
    TutorialWorld w(2);
    InputManager::isCameraDrag.raise(true);
    EXPECT_FALSE(w.dragHandShown());
    InputManager::isCameraDrag.raise(false);
    EXPECT_EQ(w.script->tutroialtype, tutroialType::vertical);
    EXPECT_TRUE(w.handShown());
    EXPECT_TRUE(w.script->handler.playing());

    // A drag in the swipe mode puts the hand away, and it comes back 1.5 s later to show the
    // swipe again, the kicker still holding the ball; a touch in between keeps it away.
    InputManager::isCameraDrag.raise(true);
    InputManager::isCameraDrag.raise(false);
    EXPECT_FALSE(w.handShown());
    EXPECT_FALSE(w.script->handler.playing());
    EXPECT_TRUE(w.script->isInvoking("ReturnHint"));
    InputManager::Ontap.raise();
    EXPECT_FALSE(w.script->isInvoking("ReturnHint"));
}

TEST(TutorialHints, TheLevelsEndHidesTheSwipeHandOnly) {
    for (auto* outcome : {&BallController::Onpassed, &BallController::Onfailed}) {
        TutorialWorld w(2);
        InputManager::isCameraDrag.raise(false);  // both hands up: the swipe after the camera hint
        w.script->horiHand->setActive(true);
        w.script->swipeTxt->setActive(true);
        outcome->raise();
        EXPECT_FALSE(w.handShown());
        EXPECT_FALSE(w.script->handler.playing());
        EXPECT_TRUE(w.dragHandShown());
        EXPECT_TRUE(w.textShown());
    }
}

}  // namespace
