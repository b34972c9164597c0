/*
 * Drives the in-game HUD with the ball's events and checks what the player sees over time.
 * HudWorld stores a level and a balance, builds the HUD on a canvas and raises the reception and
 * goal events itself; the tests then step the clock and read the labels, the picture and the HUD's
 * alpha. Praise and goal banner share one picture, so much of the timing is about which of them
 * owns it: a goal takes it from a praise, while a reception during a banner leaves it alone. A
 * cover given at the start holds the whole HUD back until it has left the screen.
 */
#include "game/screens/GamePlayUiHandler.h"

#include <gtest/gtest.h>

#include "engine/EngineModules.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTree.h"
#include "game/ball/BallController.h"
#include "game/data/GamePlayHudLook.h"
#include "scenes/ui/GamePlayHud.h"
#include "store/GameConstants.h"
#include "support/TestWorld.h"

using velmora::BallController;
using velmora::GameConstants;
using velmora::GamePlayUiHandler;

namespace {

// The HUD as the game scene lays it out, on a play panel of its own; cover (optional) stands in
// for the menu header it waits under.
struct HudWorld : testing_support::TestWorld {
    engine::Entity* kicker = nullptr;
    engine::RectTransform* cover = nullptr;
    GamePlayUiHandler* hud = nullptr;

    // The level and the coins have to be stored before the HUD is built, because its labels take
    // their values at the start.
    explicit HudWorld(int level = 0, bool covered = false) {
        engine::installEngineModules(runtime);
        runtime.input().setScreenSize({1080, 1920});
        GameConstants::setLevelNumber(level);
        GameConstants::SetCoins(275);
        kicker = &create("Kicker");

        velmora::GamePlayHudLook look;
        // One praise and one banner leave no choice of picture, so the tests can expect exactly
        // "star" or "panel".
        look.praises = {{"star", "NICE PASS!"}};
        look.goalBanners = {{"panel", "GOAL!"}};
        look.coin = look.pill = look.pip = look.pipFilled = look.skipButton = look.skipIcon = "coin";
        runtime.beginBatch();
        engine::Entity& canvas = create("Canvas");
        canvas.add<engine::Canvas>();
        if (covered) {
            cover = &create("Header", &canvas).add<engine::RectTransform>();
            // Hung from the top edge by its bottom: at y -1160 with a height of 1160 it covers the
            // screen from there up to the top.
            cover->place({0.5f, 1.0f}, {0.0f, -1160.0f}, {1080.0f, 1160.0f}, {0.5f, 0.0f});
        }
        engine::Entity& panel = create("GamePlayPanel", &canvas);
        panel.add<engine::RectTransform>().stretch();
        hud = &velmora::buildGamePlayHud(runtime, panel, look, cover);
        runtime.endBatch();
        frame();
    }

    engine::Entity& picture() const { return hud->greatJobTxt->entity(); }
    bool pictureShown() const { return picture().activeSelf(); }
    float pictureX() const { return picture().get<engine::RectTransform>()->anchoredPosition.x; }
    float pictureScale() const { return picture().transform().localScale().x; }
    float hudAlpha() const { return hud->hudGroup->get<engine::CanvasGroup>()->alpha; }
    void receive() { BallController::onGrabtheball.raise(nullptr, kicker->transform()); }
    // The HUD plays the goal banner on this event, whatever its name suggests; a reception is
    // onGrabtheball.
    void goal() { BallController::Onpassed.raise(); }
};

TEST(GamePlayUiHandler, TheLabelAndPipsShowTheNumberTheMenuShows) {
    const struct {
        int stored;
        const char* label;
        // The lit pips follow the shown number modulo 6: 5 lights five, 6 lights none, 7 starts
        // again with one, and 41 leaves 5.
        int lit;
    } cases[] = {{0, "Level 1", 1}, {4, "Level 5", 5}, {5, "Level 6", 0}, {6, "Level 7", 1}, {40, "Level 41", 5}};
    for (const auto& c : cases) {
        HudWorld w(c.stored);
        EXPECT_EQ(w.hud->levelTxt->text, c.label);
        int lit = 0;
        for (std::size_t i = 0; i < w.hud->levelfillers.size(); ++i) {
            const bool on = w.hud->levelfillers[i]->activeSelf();
            lit += on ? 1 : 0;
            EXPECT_EQ(on, static_cast<int>(i) < c.lit) << "pip " << i << " of stored level " << c.stored;
        }
        // The loop above would pass with too few pips in the list; the total catches that.
        EXPECT_EQ(lit, c.lit) << "stored level " << c.stored;
    }
}

TEST(GamePlayUiHandler, TheCoinLabelShowsTheBalanceAtTheStartAndStaysThroughTheLevel) {
    HudWorld w;
    EXPECT_EQ(w.hud->coinTxt->text, "275");
    GameConstants::SetCoins(290);  // a coin picked up
    w.seconds(0.5);
    EXPECT_EQ(w.hud->coinTxt->text, "275");
}

TEST(GamePlayUiHandler, EveryReceptionPlaysTheHapticAndAPraiseThatPopsForEightTenthsOfASecond) {
    HudWorld w;
    for (int reception = 0; reception < 2; ++reception) {
        // Cleared on each round, so the vibration found below belongs to this reception and not to
        // the one before.
        w.log.clear();
        w.receive();
        EXPECT_TRUE(w.log.contains("Light Impact vibration")) << "reception " << reception;
        EXPECT_TRUE(w.pictureShown());
        EXPECT_EQ(w.hud->greatJobTxt->sprite, "star");
        EXPECT_EQ(w.hud->greatJobCaption->text, "NICE PASS!");
        EXPECT_FLOAT_EQ(w.pictureX(), 0.0f);
        EXPECT_FLOAT_EQ(w.pictureScale(), 0.0f);
        w.seconds(0.4);
        EXPECT_GT(w.pictureScale(), 0.5f) << "the elastic pop is mostly out by halfway";
        // 0.4 + 0.38 = 0.78 s is just inside the praise and the next step, to 0.82 s, just past
        // it, which pins the end near 0.8 s.
        w.seconds(0.38);
        EXPECT_TRUE(w.pictureShown());
        w.seconds(0.04);
        EXPECT_FALSE(w.pictureShown());
        // Full size is restored once the picture is hidden, although the pop began at zero.
        EXPECT_FLOAT_EQ(w.pictureScale(), 1.0f);
        w.seconds(0.5);
    }
}

TEST(GamePlayUiHandler, AGoalBannerEntersFromTheLeftShakesInTheMiddleAndLeavesToTheRightInTwoSeconds) {
    HudWorld w;
    w.goal();
    EXPECT_EQ(w.hud->greatJobTxt->sprite, "panel");
    EXPECT_FLOAT_EQ(w.pictureX(), -GamePlayUiHandler::kBannerEdgeX);
    w.frame();
    EXPECT_TRUE(w.pictureShown()) << "shown as the sweep starts";
    w.seconds(0.49);
    EXPECT_NEAR(w.pictureX(), 0.0f, 5.0f);
    float turned = 0.0f;
    for (int i = 0; i < 55; ++i) {  // the shake, in the middle
        w.frame();
        EXPECT_NEAR(w.pictureX(), 0.0f, 0.01f);
        // The remainder brings the angle into -180 to 180, so a tilt of 357 degrees counts as 3
        // and swings to both sides are measured alike.
        turned = std::max(turned, std::abs(std::remainder(w.picture().transform().localEulerAngles().z, 360.0f)));
    }
    EXPECT_GT(turned, 3.0f);
    w.seconds(0.5);
    EXPECT_TRUE(w.pictureShown());
    EXPECT_GT(w.pictureX(), 500.0f);
    w.seconds(0.1);
    EXPECT_FALSE(w.pictureShown());
    // The hidden picture rests at the right edge without tilt; the next praise has to centre it
    // again itself.
    EXPECT_FLOAT_EQ(w.pictureX(), GamePlayUiHandler::kBannerEdgeX);
    EXPECT_NEAR(std::remainder(w.picture().transform().localEulerAngles().z, 360.0f), 0.0f, 0.01f);
}

TEST(GamePlayUiHandler, AReceptionJustBeforeAGoalOrDuringTheBannerDoesNotCutIt) {
    HudWorld w;
    w.receive();
    // The praise is still popping at 0.3 s and would end 0.5 s into the banner. If its end still
    // ran, it would hide the picture before the check at 0.8 s.
    w.seconds(0.3);
    w.goal();
    EXPECT_FLOAT_EQ(w.pictureScale(), 1.0f) << "the banner sweeps at full size";
    w.seconds(0.8);  // past the end of the praise it cut short
    EXPECT_TRUE(w.pictureShown());
    EXPECT_NEAR(w.pictureX(), 0.0f, 0.01f);
    w.log.clear();
    // Now 0.8 s into the banner: the haptic still plays, but the sprite and the scale stay the
    // banner's.
    w.receive();
    EXPECT_TRUE(w.log.contains("Light Impact vibration"));
    EXPECT_EQ(w.hud->greatJobTxt->sprite, "panel");
    EXPECT_FLOAT_EQ(w.pictureScale(), 1.0f);
    // 0.8 + 1.1 = 1.9 s after the goal the banner is still on its way out; at 2.05 s it is gone,
    // so the reception did not lengthen it either.
    w.seconds(1.1);
    EXPECT_TRUE(w.pictureShown());
    EXPECT_GT(w.pictureX(), 500.0f);
    w.seconds(0.15);
    EXPECT_FALSE(w.pictureShown());
    EXPECT_FALSE(w.hud->bannerPlaying());
}

TEST(GamePlayUiHandler, UnderTheMenuHeaderNothingShowsOrTakesATouchUntilTheHeaderHasLeft) {
    HudWorld w(3, true);
    // Looks the button up in the UI tree by name, since a HUD that is merely transparent could
    // still take the touch.
    const auto skipReachable = [&] {
        return engine::UiTree::centreOfNamed(w.runtime, {1080, 1920}, "SkipBtn").has_value();
    };
    // Time alone must not reveal the HUD; only the header's position does.
    w.seconds(0.5);
    EXPECT_FALSE(w.hud->revealed());
    EXPECT_FLOAT_EQ(w.hudAlpha(), 0.0f);
    EXPECT_FALSE(skipReachable());
    // The header hangs from its bottom edge, so at -200 its lowest 200 units still lie on the
    // screen.
    w.cover->anchoredPosition.y = -200.0f;  // sliding up, still over the top of the screen
    w.frame();
    EXPECT_FALSE(w.hud->revealed());
    w.cover->anchoredPosition.y = 300.0f;  // where the menu slides it: wholly above the screen
    w.frame();
    EXPECT_TRUE(w.hud->revealed());
    // The alpha rises over kRevealSeconds; the extra 0.05 s lets the last frame of the fade
    // finish.
    w.seconds(GamePlayUiHandler::kRevealSeconds + 0.05);
    EXPECT_FLOAT_EQ(w.hudAlpha(), 1.0f);
    EXPECT_TRUE(skipReachable());
}

TEST(GamePlayUiHandler, WithNothingOverItTheHudShowsFromTheStart) {
    // No cover is passed, so the HUD is already at full alpha after the one frame the constructor
    // runs, with no fade to wait for.
    HudWorld w;
    EXPECT_TRUE(w.hud->revealed());
    EXPECT_FLOAT_EQ(w.hudAlpha(), 1.0f);
}

}  // namespace
