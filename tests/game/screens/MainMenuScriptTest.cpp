/*
 * Checks the main menu on a small hand-built scene: stored progress, keys and coins go in, and the
 * labels, slot marks, pictures, button states and positions are read back. Each test makes its own
 * MenuWorld, which stores the values first, wires the menu while its panel is off, then switches
 * the panel on and runs a frame. The strip cases come from a table of stored levels, and the
 * remaining tests drive one menu by raising events, calling its methods and stepping time. The
 * events are static and outlive a test, so handlers that capture locals have to be removed before
 * the test returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineModules.h"
#include "engine/ui/RectTransform.h"
#include "game/ball/InputManager.h"
#include "game/cameras/CamerController.h"
#include "game/level/GameManager.h"
#include "game/screens/MainMenuScript.h"
#include "store/GameConstants.h"
#include "support/TestWorld.h"
#include "support/TraceQuery.h"

using namespace velmora;
using testing_support::traceLines;

namespace {

// The menu on hand-made objects: five strip slots, three key icons, a level state driver that
// owns the menu panel and a shop panel.
struct MenuWorld {
    // Owns the entities; the pointers below only borrow them and are valid as long as this world
    // keeps the objects alive.
    testing_support::TestWorld world;
    engine::Entity* panel = nullptr;
    engine::Entity* shop = nullptr;
    GameManager* gm = nullptr;
    MainMenuScript* menu = nullptr;

    // The three stored values are written before any menu object exists, so the menu's first look
    // at them already finds the numbers of the case.
    explicit MenuWorld(int level, int keys = 0, int environments = 5) {
        engine::installEngineModules(world.runtime);
        GameConstants::setLevelNumber(level);
        GameConstants::SetCollectedRewardKeys(keys);
        GameConstants::SetCoins(40);

        panel = &world.create("MainMenuPanel");
        shop = &world.create("CustomizePanel");
        shop->setActive(false);
        gm = &world.create("GameManager").add<GameManager>();
        gm->uiElements.mainMenuPanel = panel;
        gm->uiElements.customizePanel = shop;

        panel->setActive(false);  // wired before it wakes, as a scene builds it
        menu = &panel->add<MainMenuScript>();
        menu->levelno = &text("Level");
        menu->coinTxt = &text("Coins");
        menu->bg = &image("Backdrop");
        menu->header = &image("Header");
        menu->storeBtn = &image("StoreBtn");
        menu->settingBtn = &image("SettingBtn");
        menu->customizeBtn = &image("CustomizeBtn");
        menu->rewardBtn = &image("RewardBtn");
        menu->leftEnvironment = &image("Left");
        menu->rightEnvironment = &image("Right");
        // The names carry their index, so an expected picture such as "env2" says directly which
        // entry was chosen.
        for (int i = 0; i < environments; ++i) menu->environmentSprites.push_back("env" + std::to_string(i));
        // The four lists grow in step, because slot i is described by entry i of each one; slots()
        // reads three of them with the same index.
        for (int i = 0; i < 5; ++i) {
            menu->levelNoTexts.push_back(&text("Number"));
            menu->completionOverlays.push_back(&world.create("Finished", panel));
            menu->LevelLockedImages.push_back(&world.create("Lock", panel));
            menu->currentLevelMarks.push_back(&world.create("Current", panel));
        }
        // Made as an image so that it has a RectTransform, whose position the two-key test
        // compares. It starts off, which lets a test tell whether the menu switched it on.
        menu->keysPanel = &image("Keys").entity();
        menu->keysPanel->setActive(false);
        for (int i = 0; i < 3; ++i) menu->Keys.push_back(&world.create("Key", menu->keysPanel.get()));
        panel->setActive(true);
        world.frame();
    }

    engine::Text& text(const std::string& name) {
        engine::Entity& e = world.create(name, panel);
        e.add<engine::RectTransform>();
        return e.add<engine::Text>();
    }
    // Every image starts at an anchored offset of zero, so the 250 and -250 read after a slide are
    // the whole distance moved.
    engine::Image& image(const std::string& name) {
        engine::Entity& e = world.create(name, panel);
        e.add<engine::RectTransform>().place({0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 200.0f});
        return e.add<engine::Image>();
    }

    // The slot numbers joined by single spaces, such as "6 7 8 9 10", so that one comparison
    // covers both the values and their order.
    std::string texts() const {
        std::string out;
        for (const auto& t : menu->levelNoTexts) out += (out.empty() ? "" : " ") + t->text;
        return out;
    }
    // One letter a slot: F finished (mark, no lock), L locked (lock alone), C the level to play
    // next (its own mark alone), ? anything else.
    std::string slots() const {
        std::string out;
        for (std::size_t i = 0; i < 5; ++i) {
            const bool mark = menu->completionOverlays[i]->activeSelf();
            const bool lock = menu->LevelLockedImages[i]->activeSelf();
            const bool current = menu->currentLevelMarks[i]->activeSelf();
            out += mark && !lock && !current   ? 'F'
                   : lock && !mark && !current ? 'L'
                   : current && !mark && !lock ? 'C'
                                               : '?';
        }
        return out;
    }
    static bool shown(const engine::Handle<engine::Image>& img) { return img->entity().activeSelf(); }
    static float anchoredX(const engine::Handle<engine::Image>& img) {
        return img->entity().get<engine::RectTransform>()->anchoredPosition.x;
    }
};

// One row of the strip table: n is the stored level and environments the number of pictures, both
// given to MenuWorld, and the rest is what the menu should then show.
struct StripCase {
    int n;
    int environments;
    const char* caption;
    const char* texts;
    const char* slots;
    const char* left;
    const char* right;
    bool settings, customize, store;
};

// Carries only the parameter; the world is built in the test body, where the row's values are at
// hand.
class MainMenuStrip : public testing::TestWithParam<StripCase> {};

// The caption is n + 1, while the batch follows the last finished level: n = 6 gives "LEVEL 7",
// slots 6 to 10 with the first finished and the second current, and pictures env1 and env2. With
// only three pictures, n = 10 stays on the last pair, env1 and env2, instead of running past the
// list. A negative n keeps the strip of n = 0, and only its caption differs.
TEST_P(MainMenuStrip, ShowsTheBatchOfTheLastFinishedLevelAndTheButtonsProgressHasUnlocked) {
    const StripCase& c = GetParam();
    MenuWorld w(c.n, 0, c.environments);
    EXPECT_EQ(w.menu->levelno->text, c.caption);
    EXPECT_EQ(w.menu->coinTxt->text, "40");
    EXPECT_EQ(w.texts(), c.texts);
    EXPECT_EQ(w.slots(), c.slots);
    EXPECT_EQ(w.menu->leftEnvironment->sprite, c.left);
    EXPECT_EQ(w.menu->rightEnvironment->sprite, c.right);
    EXPECT_EQ(MenuWorld::shown(w.menu->settingBtn), c.settings);
    EXPECT_EQ(MenuWorld::shown(w.menu->customizeBtn), c.customize);
    EXPECT_EQ(MenuWorld::shown(w.menu->storeBtn), c.store);
    EXPECT_TRUE(MenuWorld::shown(w.menu->rewardBtn));
}

// n = 5 shows the five levels just finished, like every multiple of five (n = 10 below), and the
// strip turns over at n = 6.
INSTANTIATE_TEST_SUITE_P(
    Levels, MainMenuStrip,
    testing::Values(StripCase{0, 5, "LEVEL 1", "1 2 3 4 5", "CLLLL", "env0", "env1", false, false, false},
                    StripCase{1, 5, "LEVEL 2", "1 2 3 4 5", "FCLLL", "env0", "env1", true, false, false},
                    StripCase{3, 5, "LEVEL 4", "1 2 3 4 5", "FFFCL", "env0", "env1", true, true, false},
                    StripCase{5, 5, "LEVEL 6", "1 2 3 4 5", "FFFFF", "env1", "env2", true, true, true},
                    StripCase{6, 5, "LEVEL 7", "6 7 8 9 10", "FCLLL", "env1", "env2", true, true, true},
                    StripCase{10, 5, "LEVEL 11", "6 7 8 9 10", "FFFFF", "env2", "env3", true, true, true},
                    StripCase{10, 3, "LEVEL 11", "6 7 8 9 10", "FFFFF", "env1", "env2", true, true, true},
                    StripCase{-3, 5, "LEVEL -2", "1 2 3 4 5", "CLLLL", "env0", "env1", false, false, false}),
    [](const testing::TestParamInfo<StripCase>& param) {
        // Test names may hold only letters, digits and underscores and must be unique. The minus
        // sign is therefore spelled out, -3 giving "Minus3_5Pictures", and the picture count
        // separates the two rows with n = 10.
        const int n = param.param.n;
        return (n < 0 ? "Minus" + std::to_string(-n) : "N" + std::to_string(n)) + "_" +
               std::to_string(param.param.environments) + "Pictures";
    });

TEST(MainMenuScript, TwoKeysShowTwoIconsForAsLongAsTheMenuIsUp) {
    MenuWorld w(4, 2);
    ASSERT_TRUE(w.menu->keysPanel->activeSelf());
    EXPECT_TRUE(w.menu->Keys[0]->activeSelf());
    EXPECT_TRUE(w.menu->Keys[1]->activeSelf());
    EXPECT_FALSE(w.menu->Keys[2]->activeSelf());
    // Taken before the wait so that a display that drifts is caught as well as one that hides.
    const glm::vec2 start = w.menu->keysPanel->get<engine::RectTransform>()->position();
    w.world.seconds(2.5);
    EXPECT_TRUE(w.menu->keysPanel->activeSelf());
    EXPECT_EQ(w.menu->keysPanel->get<engine::RectTransform>()->position(), start);
}

TEST(MainMenuScript, WithNoKeysTheDisplayStaysAsTheSceneBuiltIt) {
    MenuWorld w(4, 0);
    EXPECT_FALSE(w.menu->keysPanel->activeSelf());
    w.world.seconds(2.5);
    EXPECT_FALSE(w.menu->keysPanel->activeSelf());
}

// The checks fall at 0.45, 0.55 and 1.05 s after the tap: backdrop and header still moving, both
// finished, then the side buttons at rest. Level 6 is used because all the buttons are unlocked
// there.
TEST(MainMenuScript, ATapOnTheKickerSlidesTheButtonsAndHeaderAwayAndFadesTheBackdrop) {
    MenuWorld w(6);
    auto headerY = [&] { return w.menu->header->entity().get<engine::RectTransform>()->anchoredPosition.y; };
    InputManager::Ontap.raise();
    w.world.seconds(0.45);
    EXPECT_GT(w.menu->bg->alpha(), 0.0f);
    EXPECT_LT(headerY(), 300.0f);
    EXPECT_FLOAT_EQ(MenuWorld::anchoredX(w.menu->customizeBtn), 0.0f);  // its slide starts after 0.5 s
    w.world.seconds(0.1);
    EXPECT_FLOAT_EQ(w.menu->bg->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(headerY(), 300.0f);
    w.world.seconds(0.5);
    EXPECT_FLOAT_EQ(MenuWorld::anchoredX(w.menu->settingBtn), 250.0f);
    EXPECT_FLOAT_EQ(MenuWorld::anchoredX(w.menu->customizeBtn), -250.0f);
    EXPECT_FLOAT_EQ(MenuWorld::anchoredX(w.menu->rewardBtn), 250.0f);
    // The panel stays up, so later taps start the same slides towards the same places.
    EXPECT_TRUE(w.panel->activeSelf());
    // The second start must end at -250 again, not at -500, so the slide's target is a fixed place
    // and not an offset from where the button stands.
    w.menu->PlayBtn();
    w.world.seconds(1.1);
    EXPECT_FLOAT_EQ(MenuWorld::anchoredX(w.menu->customizeBtn), -250.0f);
    EXPECT_EQ(traceLines(w.world.runtime.trace(), "BtnTweening").size(), 2u);

    // Once the level's state hides the panel, taps no longer reach it.
    w.panel->setActive(false);
    InputManager::Ontap.raise();
    EXPECT_EQ(traceLines(w.world.runtime.trace(), "BtnTweening").size(), 2u);
}

TEST(MainMenuScript, ASubPanelHoldsTheInputFromBeforeItShowsUntilAfterItHides) {
    MenuWorld w(6);
    engine::Entity& settings = w.world.create("SettingsPanel");
    settings.setActive(false);
    auto& input = w.world.create("InputManager").add<InputManager>();
    auto& cameras = w.world.create("Cameras").add<CamerController>();
    w.world.frame();
    // Set by hand so that the false read after OpenPanel proves a change and not just a default.
    cameras.isDrag = true;

    std::vector<std::string> seen;
    // Notes the sub-panel's state at the moment of each call, which is how the order of the two
    // steps becomes visible: false arrives while the panel is still hidden, true while it is still
    // shown.
    MainMenuScript::canTakeInput.add(&seen, [&](bool value) {
        seen.push_back(std::string(value ? "true" : "false") + (settings.activeSelf() ? " shown" : " hidden"));
    });
    int clicks = 0;
    GameManager::ButtonClicke.add(&clicks, [&] { ++clicks; });

    w.menu->OpenPanel(&settings);
    EXPECT_TRUE(settings.activeSelf());
    EXPECT_FALSE(input.takeInput);
    EXPECT_FALSE(cameras.isDrag);

    GameConstants::SetCoins(1250);  // spent or won in the sub-panel
    w.menu->ClosePanel(&settings);
    EXPECT_FALSE(settings.activeSelf());
    EXPECT_TRUE(input.takeInput);
    EXPECT_EQ(w.menu->coinTxt->text, "1250");

    // Removed before the ASSERT below, which returns from the test on failure and would leave the
    // static events holding references to dead locals.
    MainMenuScript::canTakeInput.remove(&seen);
    GameManager::ButtonClicke.remove(&clicks);
    EXPECT_EQ(seen, (std::vector<std::string>{"false hidden", "true shown"}));
    EXPECT_EQ(clicks, 2);
    const auto traced = traceLines(w.world.runtime.trace(), "canTakeInput");
    ASSERT_EQ(traced.size(), 2u);
    EXPECT_NE(traced[0].find(R"("value":false)"), std::string::npos);
    EXPECT_NE(traced[1].find(R"("value":true)"), std::string::npos);
}

TEST(MainMenuScript, TheCustomiseButtonHandsTheScreenToTheShopAndTheMenuComesBackWithTheNewBalance) {
    MenuWorld w(6);
    int clicks = 0;
    GameManager::ButtonClicke.add(&clicks, [&] { ++clicks; });
    w.menu->SetCustomizationState();
    GameManager::ButtonClicke.remove(&clicks);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(w.gm->myCurrentState, GameState::cutomization);
    EXPECT_TRUE(w.shop->activeSelf());
    EXPECT_FALSE(w.panel->activeSelf());

    // Coins spent in the shop show as soon as the menu is back.
    GameConstants::SetCoins(15);
    // Nothing tells the menu about the 15 coins; switching the state back is what makes it read
    // the balance again.
    w.gm->SwitchState(GameState::mainMenu);
    EXPECT_EQ(w.menu->coinTxt->text, "15");

    // Without a state driver it does nothing at all.
    w.shop->setActive(false);
    // The shop is switched off first, so it could be on at the end only if the call had still
    // reached a state change. After this line w.gm must not be used.
    w.world.runtime.destroy(w.gm->entity());
    w.world.frame();
    w.menu->SetCustomizationState();
    EXPECT_FALSE(w.shop->activeSelf());
}

}  // namespace
