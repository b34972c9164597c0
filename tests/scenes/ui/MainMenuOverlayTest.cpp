#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"
#include "game/cameras/CamerController.h"
#include "game/screens/MainMenuScript.h"
#include "game/screens/ResultScreensWorld.h"
#include "levelrun/LevelRun.h"
#include "levelrun/StoredSolutions.h"
#include "scenes/GameData.h"

// The shipped menu over the first level, played through the real pointer path.

using velmora::LevelRun;

namespace {

struct MenuOverLevel {
    LevelRun run{0};
    // Where the first level's stored winning swipe begins: on the kicker, under the menu's backdrop.
    glm::vec2 kicker = LevelRun::fromFile(velmora::StoredSolutions::fileFor(0).string())[0].points[0];

    MenuOverLevel() { run.runUntil(0.4); }
    void frame() { run.runUntil(run.time() + LevelRun::kFrame); }
    void press(glm::vec2 at) {
        run.runtime().input().press(at);
        frame();
    }
    void release(glm::vec2 at) {
        run.runtime().input().release(at);
        frame();
    }
    float headerY() {
        auto* menu = run.runtime().findFirst<velmora::MainMenuScript>();
        return menu->header->entity().get<engine::RectTransform>()->anchoredPosition.y;
    }
};

TEST(MainMenuOverlay, ATouchOnAButtonOverTheKickerIsTheButtonsAndTheNextOneDismissesTheMenu) {
    MenuOverLevel m;
    ASSERT_TRUE(m.run.readyToKick());
    engine::Entity& canvas = m.run.runtime().create("TestCanvas");
    canvas.add<engine::Canvas>().sortOrder = 50;
    engine::Entity& over = m.run.runtime().create("OverKicker", &canvas);
    over.add<engine::RectTransform>().place({0, 1}, {m.kicker.x, -m.kicker.y}, {200, 200});
    over.add<engine::Image>();
    int clicks = 0;
    over.add<engine::Button>().onClick.add(&clicks, [&] { ++clicks; });

    m.press(m.kicker);
    EXPECT_FALSE(m.run.runtime().findFirst<velmora::CamerController>()->isDrag);
    m.release(m.kicker);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(m.run.count("Ontap"), 0);
    EXPECT_EQ(m.run.count("OnUntap"), 0);
    EXPECT_EQ(m.run.count("BtnTweening"), 0);

    // Without the button, the menu's backdrop lets the same touch through to the kicker, and
    // that first tap slides the menu away.
    m.run.runtime().destroy(canvas);
    m.frame();
    m.press(m.kicker);
    EXPECT_EQ(m.run.count("Ontap"), 1);
    EXPECT_EQ(m.run.count("BtnTweening"), 1);
    m.release(m.kicker);
    m.run.runUntil(m.run.time() + 0.6);
    EXPECT_FLOAT_EQ(m.headerY(), 300.0f);
}

TEST(MainMenuOverlay, ThePlayButtonSlidesTheMenuAwayAndStartsNoTouchOfTheGame) {
    MenuOverLevel m;
    m.run.tap("PlayBtn");
    m.run.runUntil(m.run.time() + 0.6);
    EXPECT_EQ(m.run.count("BtnTweening"), 1);
    EXPECT_EQ(m.run.count("Ontap"), 0);
    EXPECT_FLOAT_EQ(m.headerY(), 300.0f);
}

TEST(MainMenuOverlay, TheSettingsPanelOpensAndClosesThroughTheMenu) {
    LevelRun run{3};  // settings are offered from the second level on
    run.runUntil(0.4);
    run.tap("SettingBtn");
    run.runUntil(run.time() + 0.2);
    EXPECT_EQ(run.count("OpenPanel"), 1);
    run.tap("SettingsCloseBtn");
    run.runUntil(run.time() + 0.2);
    // The menu's close lifts the input hold; the panel's own close would leave the game deaf.
    EXPECT_EQ(run.count("ClosePanel"), 1);
    EXPECT_EQ(run.count("canTakeInput"), 2);
}

// A level's first swipe begins on the kicker, under the menu (its press slides the menu away): no
// live button of the menu may cover where any level's stored first swipe presses, at a level where
// every side button shows.
TEST(MainMenuOverlay, NoMenuButtonCoversWhereAStoredSwipeBegins) {
    LevelRun run{7};
    run.runUntil(0.4);
    std::vector<engine::UiNode> buttons;
    for (const engine::UiNode& n : engine::UiTree::collect(run.runtime(), LevelRun::kScreen))
        if (n.entity->get<engine::Button>() && n.blocksRaycasts) buttons.push_back(n);
    ASSERT_GE(buttons.size(), 3u);  // play, skins, settings at least
    const int levels = static_cast<int>(velmora::GameData::get().levels.size());
    for (int level = 0; level < levels; ++level) {
        const glm::vec2 press =
            LevelRun::fromFile(velmora::StoredSolutions::fileFor(level).string()).front().points.front();
        for (const engine::UiNode& b : buttons)
            EXPECT_FALSE(b.bounds.contains(press))
                << b.entity->name() << " covers level " << level + 1 << "'s press at " << press.x << ", " << press.y;
    }
}

// The shipped menu with two keys: the keys sit with the coins in the header from the first frame
// of the fade-in and as long as the menu is up, over no button, and leave with the coins.
TEST(MainMenuOverlay, TheKeysShowWithTheCoinsAndCoverNoButton) {
    testing_support::ResultScreensWorld w(3, 1234, 2);
    auto* menu = w.runtime.findFirst<velmora::MainMenuScript>();
    ASSERT_NE(menu, nullptr);
    const auto box = [&w](const engine::Entity& e) {
        glm::vec4 b(1e9f, 1e9f, -1e9f, -1e9f);
        for (const engine::UiNode& n : engine::UiTree::collect(w.runtime, {1080, 1920}))
            if (n.entity == &e)
                for (glm::vec2 c : n.bounds.screenCorners())
                    b = {std::min(b.x, c.x), std::min(b.y, c.y), std::max(b.z, c.x), std::max(b.w, c.y)};
        return b;
    };
    const engine::Entity& keys = *menu->keysPanel;
    const engine::Entity& coins = *menu->coinTxt->entity().parent();
    for (double at : {0.3, 1.5, 3.0}) {
        w.seconds(at - w.runtime.time().time);
        SCOPED_TRACE(at);
        ASSERT_TRUE(keys.activeInHierarchy());
        const glm::vec4 k = box(keys), c = box(coins);
        EXPECT_LT(std::abs(k.y - c.y), 2.0f) << "the keys sit level with the coins";
        for (const engine::UiNode& n : engine::UiTree::collect(w.runtime, {1080, 1920})) {
            if (!n.entity->get<engine::Button>()) continue;
            const glm::vec4 b = box(*n.entity);
            const bool apart = k.z <= b.x || b.z <= k.x || k.w <= b.y || b.w <= k.y;
            EXPECT_TRUE(apart) << "over " << n.entity->name();
        }
    }
    // Dismissed, the keys go with the header, as the coins do.
    menu->PlayBtn();
    w.seconds(1.2);
    EXPECT_LT(box(keys).w, 0.0f);
    EXPECT_LT(box(coins).w, 0.0f);
}

}  // namespace
