/*
 * Drives the prototype HUD through a test world: events or button clicks go in, time is stepped,
 * and the guide text, the active scene and the trace of scene loads are read back. The failure and
 * goal tests share a small two-scene world, while the last two load the shipped level from the
 * real build list. The choice of the next scene is also tested alone, as plain arithmetic on
 * indices. Engine modules and the screen size are set up before a scene is loaded.
 */
#include "game/screens/UIHandlerScript.h"

#include <gtest/gtest.h>

#include "engine/ui/UiTree.h"

#include "engine/physics/BoxCollider.h"

#include "engine/render/Camera.h"

#include "engine/EngineModules.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ball/BallController.h"
#include "game/level/GameManager.h"
#include "scenes/BuildList.h"
#include "scenes/ui/PrototypeHud.h"
#include "support/TestWorld.h"
#include "support/TraceQuery.h"

using velmora::BallController;
using velmora::UIHandlerScript;

namespace {

// Two scenes, the second holding only the prototype HUD.
struct HudWorld : testing_support::TestWorld {
    HudWorld() {
        engine::installEngineModules(runtime);
        runtime.input().setScreenSize({1080, 1920});
        // Gives the active-scene check something to fail on: a reload that went to the wrong scene
        // would read "Other".
        runtime.addScene("Other", [](engine::Runtime&) {});
        runtime.addScene("Hud", [](engine::Runtime& rt) { velmora::buildPrototypeHud(rt); });
        runtime.loadScene("Hud");
        frame();
    }
    // Looked up on each call, since a reload rebuilds the scene and a kept reference would point
    // at the old HUD.
    UIHandlerScript& hud() { return *runtime.findFirst<UIHandlerScript>(); }
    std::string guide() { return hud().guideTxt->text; }
    // Counts loads since the world was made, the constructor's own included, so tests compare
    // against a count taken beforehand.
    int loads() { return static_cast<int>(testing_support::traceLines(runtime.trace(), "sceneLoaded").size()); }
};

TEST(PrototypeHud, AFailureOrTheResetButtonReloadsTheLevelAfterAThirdOfASecond) {
    for (const bool byButton : {false, true}) {
        HudWorld w;
        w.runtime.time().timeScale = 0.5;  // a slowed game: the wait is in game time, and ends at full speed
        if (byButton)
            w.runtime.findEntity("ResetBtn")->get<engine::Button>()->click();
        else
            BallController::Onfailed.raise();
        BallController::Onfailed.raise();  // a second cause in the wait reloads once
        const int before = w.loads();
        // At half speed 0.68 s is 0.34 s of game time, just short of the reload; the 0.04 s added
        // below makes it 0.36 s, just past it.
        w.seconds(0.68);
        EXPECT_EQ(w.loads(), before) << (byButton ? "reset" : "failure");
        // The failure message is expected in the log only, not in the guide text.
        EXPECT_NE(w.guide(), "Level Failed");
        w.seconds(0.04);
        EXPECT_EQ(w.loads(), before + 1) << (byButton ? "reset" : "failure");
        EXPECT_EQ(w.runtime.activeSceneName(), "Hud");
        EXPECT_DOUBLE_EQ(w.runtime.time().timeScale, 1.0);
        EXPECT_TRUE(w.log.contains("Level Failed"));
        w.seconds(1.0);
        EXPECT_EQ(w.loads(), before + 1);
    }
}

TEST(PrototypeHud, AGoalOnlyChangesTheText) {
    HudWorld w;
    const int before = w.loads();
    BallController::Onpassed.raise();
    EXPECT_EQ(w.guide(), "GOAL");
    // Far longer than the wait before a failure's reload, so a reload started by the goal would
    // show up in the count.
    w.seconds(1.0);
    EXPECT_EQ(w.loads(), before);
}

TEST(PrototypeHud, NextStepsThroughTheBuildListAndWrapsInsideIt) {
    struct Case {
        int active, count, next;
    };
    // The last index wraps (3 of 4 gives 0), a lone scene follows itself, and having no active
    // scene leads to 0.
    for (const Case c : {Case{0, 4, 1}, Case{2, 4, 3}, Case{3, 4, 0}, Case{10, 11, 0},
                         Case{engine::Runtime::kNoScene, 4, 0}, Case{0, 1, 0}})
        EXPECT_EQ(UIHandlerScript::nextSceneIndex(c.active, c.count), c.next) << c.active << " of " << c.count;
}

TEST(PrototypeHud, TheShippedPrototypeLevelOpensByNameAndItsNextLeadsBackToTheStartUp) {
    testing_support::TestWorld w;
    engine::installEngineModules(w.runtime);
    w.runtime.input().setScreenSize({1080, 1920});
    velmora::registerBuildList(w.runtime);
    // Next can lead to index 0 below only because this level is last in the list.
    ASSERT_EQ(w.runtime.sceneIndex("PrototypeLevel"), w.runtime.sceneCount() - 1);
    w.runtime.loadScene("PrototypeLevel");
    w.seconds(0.5);
    for (const engine::LogLine& line : w.log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    EXPECT_EQ(w.runtime.findFirst<UIHandlerScript>()->guideTxt->text, "SCORE TO WIN");
    EXPECT_EQ(w.runtime.findFirst<velmora::GameManager>(), nullptr) << "the full screens' flow is off";
    w.runtime.findEntity("NextBtn")->get<engine::Button>()->click();
    w.frame();
    EXPECT_EQ(w.runtime.activeSceneIndex(), 0);
}

// Nothing of the prototype HUD lies over the goal the player aims at.
TEST(PrototypeHud, NoneOfItCoversTheGoal) {
    testing_support::TestWorld w;
    engine::installEngineModules(w.runtime);
    const glm::ivec2 screen{1080, 1920};
    w.runtime.input().setScreenSize(screen);
    velmora::registerBuildList(w.runtime);
    w.runtime.loadScene("PrototypeLevel");
    w.seconds(0.5);
    const engine::Entity* mouth = w.runtime.findEntity("GoalMouth");
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(mouth && camera);
    const glm::vec3 half = mouth->get<engine::BoxCollider>()->size() * 0.5f;
    // Starts inside out, so the first projected corner sets both bounds.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the corner number picks a side on one axis: 5 is binary 101, giving (+1, -1,
        // +1).
        const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
        const glm::vec2 p(camera->worldToScreenPoint(mouth->transform().position() + sign * half, screen));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    ASSERT_GT(hi.y, 0.0f) << "the goal is in view";
    int checked = 0;
    for (const engine::UiNode& n : engine::UiTree::collect(w.runtime, screen)) {
        const engine::Entity* root = n.entity;
        while (root->parent()) root = root->parent();
        // Keeps only descendants of the HUD's root; the root's own rectangle is not tested.
        if (root->name() != "PrototypeHud" || root == n.entity) continue;
        glm::vec2 a(1e9f), b(-1e9f);
        for (glm::vec2 c : n.bounds.screenCorners()) {
            a = glm::min(a, c);
            b = glm::max(b, c);
        }
        ++checked;
        // Two rectangles are apart when one ends before the other begins on either axis; touching
        // edges pass. A node spanning x 0 to 200 clears a goal spanning 300 to 700 at any height.
        EXPECT_TRUE(b.x <= lo.x || hi.x <= a.x || b.y <= lo.y || hi.y <= a.y) << n.entity->name() << " covers the goal";
    }
    // Keeps the test from passing because the loop found no HUD nodes to compare.
    EXPECT_GE(checked, 5);
}

}  // namespace
