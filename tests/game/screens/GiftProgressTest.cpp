#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/screens/ResultScreensWorld.h"
#include "services/ads/AdController.h"

using namespace velmora;
using testing_support::ResultScreensWorld;

namespace {

// The level stored as 4 won (shown as 5 on, every win goes through the gift bar), the coins
// collected: the bar starts filling.
LevelCompleteScript& toTheGiftBar(ResultScreensWorld& w, float progress) {
    GameConstants::SetFillAmount(progress);
    LevelCompleteScript& s = w.win(0);
    s.ContinueButton();
    w.seconds(2.05);
    return s;
}

std::string ballLook(ResultScreensWorld& w) {
    return w.runtime.findEntity("Ball")->get<engine::MeshRenderer>()->drawnMaterial().name;
}

TEST(GiftProgress, AQuarterPerWinThenOneReload) {
    ResultScreensWorld w(4);
    LevelCompleteScript& s = toTheGiftBar(w, 0.0f);
    EXPECT_EQ(s.currentIndex, 8);
    EXPECT_EQ(s.foolballrendere->sprite, "shop_football8");
    EXPECT_TRUE(w.shown(s.giftView));
    EXPECT_FALSE(w.shown(s.Coins));
    w.seconds(2.05);
    EXPECT_EQ(w.text(s.renderFillAmount), "25");
    EXPECT_FLOAT_EQ(GameConstants::GetFillAmount(), 0.25f);
    EXPECT_FALSE(w.shown(s.equipBtn));
    // The bar's own timer and the player's way off both lead to the one reload.
    s.NoThanksBtn();
    EXPECT_TRUE(w.shown(s.nextBtn));
    s.ContinueButton();
    w.seconds(5.0);
    EXPECT_EQ(w.count("sceneReload"), 1u);
    EXPECT_FLOAT_EQ(GameConstants::GetFillAmount(), 0.25f);
}

TEST(GiftProgress, TheFourthStepUnlocksAndTheEquipButtonWearsTheBall) {
    ResultScreensWorld w(4);
    LevelCompleteScript& s = toTheGiftBar(w, 0.75f);
    ASSERT_TRUE(s.cameraTans);
    engine::Entity* confetti = s.cameraTans->findChild("Confetti");
    ASSERT_NE(confetti, nullptr);
    EXPECT_NEAR(confetti->transform().localPosition().z, 7.12f, 1e-4f);
    EXPECT_NEAR(confetti->transform().localPosition().y, 0.39f, 1e-4f);
    w.seconds(2.05);
    EXPECT_EQ(w.text(s.renderFillAmount), "100");
    EXPECT_EQ(GameConstants::GetFootball(8), 1);
    EXPECT_FLOAT_EQ(GameConstants::GetFillAmount(), 0.0f);
    EXPECT_TRUE(w.shown(s.equipBtn));
    w.seconds(5.0);
    EXPECT_EQ(w.count("sceneReload"), 0u);  // it waits for the player

    s.EquipBtn();
    EXPECT_EQ(GameConstants::GetFootball(0), 1);  // the shop never opened: the default ball is owned
    EXPECT_EQ(GameConstants::GetFootball(8), 2);
    EXPECT_EQ(ballLook(w), "football8");
    s.EquipBtn();
    w.seconds(1.5);
    EXPECT_EQ(w.count("sceneReload"), 1u);
}

TEST(GiftProgress, WorksTowardsTheFirstGiftStillLockedFromEightOn) {
    struct Case {
        std::vector<int> owned;
        int target;  // -1: none left, the level reloads straight away
    };
    for (const Case& c : {Case{{8}, 11}, Case{{8, 11, 14}, 17}, Case{{8, 11, 14, 17}, -1}}) {
        ResultScreensWorld w(4);
        for (int i : c.owned) GameConstants::SetFootball(i, 1);
        LevelCompleteScript& s = toTheGiftBar(w, 0.5f);
        EXPECT_EQ(s.currentIndex, c.target);
        EXPECT_EQ(w.shown(s.giftView), c.target >= 0);
        w.seconds(1.1);
        EXPECT_EQ(w.count("sceneReload"), c.target >= 0 ? 0u : 1u);
        // Stored with the coins before the bar shows it, or left alone when no gift is left.
        EXPECT_FLOAT_EQ(GameConstants::GetFillAmount(), c.target >= 0 ? 0.75f : 0.5f);
    }
}

// The fill button's video fills the bar whatever choice an earlier offer left behind.
TEST(GiftProgress, TheFillVideoGrantsItsOwnReward) {
    ResultScreensWorld w(4, 100);
    LevelCompleteScript& s = toTheGiftBar(w, 0.25f);
    const int coins = GameConstants::GetCoins();
    s.AdIndex = static_cast<int>(LevelCompleteScript::AdRewardType::TwoxReward);
    s.FillRewardBtn();
    EXPECT_EQ(s.AdIndex, -1);  // no ad layer here: the request ended at once, the button is back
    EXPECT_TRUE(w.shown(s.fillBtn));
    s.AdIndex = LevelCompleteScript::kGiftFillChoice;  // as a request that is still on its way
    AdController::gaveRewardMethod.raise();
    w.seconds(2.05);
    EXPECT_EQ(GameConstants::GetCoins(), coins);
    EXPECT_EQ(GameConstants::GetFootball(8), 1);
    EXPECT_TRUE(w.shown(s.equipBtn));
    w.seconds(4.0);
    EXPECT_EQ(w.count("sceneReload"), 0u);
}

}  // namespace
