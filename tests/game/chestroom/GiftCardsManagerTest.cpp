#include "game/chestroom/GiftCardsManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/EngineModules.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiClipPlayer.h"
#include "scenes/GameData.h"
#include "scenes/ui/GiftCardsScreen.h"
#include "scenes/ui/UiFactory.h"
#include "services/ads/AdController.h"
#include "store/GameConstants.h"
#include "support/CommitLogStore.h"
#include "support/TestWorld.h"
#include "support/TraceQuery.h"

using velmora::GameConstants;
using velmora::GiftCardsManager;

namespace {

// The gift cards as the game builds them, opened with `keys` stored keys; the random source is
// scripted with `draws` (the prize kind 0..5, where 2 is a football, then the amount), repeated.
// The shop's football pictures, by shop position (0, the default ball, is never a prize).
const std::vector<std::string> kFootballs{"shop_football0", "shop_football1", "shop_football2", "shop_football3"};

struct GiftCardsWorld : testing_support::TestWorld {
    GiftCardsManager* cards = nullptr;
    engine::Entity* panel = nullptr;

    explicit GiftCardsWorld(int keys, int coins = 0, std::vector<int> draws = {0, 14}) {
        engine::installEngineModules(runtime);
        runtime.input().setScreenSize({1080, 1920});
        // Keys and coins are stored before the screen is built, so it finds them in place when it
        // is first shown.
        GameConstants::SetCollectedRewardKeys(keys);
        GameConstants::SetCoins(coins);
        // The script hands out the draws in turn and starts over at the end: {0, 14} gives 0, 14,
        // 0, 14 and so on, the same coin prize for each card. An empty list leaves the random
        // source unscripted, which also keeps the modulo from dividing by zero.
        if (!draws.empty())
            runtime.random().script([draws, i = std::size_t{0}]() mutable { return draws[i++ % draws.size()]; });
        engine::Entity& canvas = velmora::ui::canvas(runtime, "Canvas", 0);
        panel = &velmora::ui::panel(runtime, canvas, "ChestboxPanel");
        // The panel stays inactive while the screen is built inside it, so the cards become active
        // only once they are all there.
        panel->setActive(false);
        velmora::buildGiftCardsScreen(runtime, *panel, velmora::GameData::get().chestRoom, kFootballs);
        panel->setActive(true);
        frame();
        cards = runtime.findEntity("GiftCards")->get<GiftCardsManager>();
    }

    GiftCardsManager::RewardCard& card(int i) { return cards->rewardCards[static_cast<std::size_t>(i)]; }
    void press(int i) { card(i).cardImage->entity().get<engine::Button>()->click(); }
    // Looks at the whole chain of parents, so a button inside a hidden panel counts as hidden. An
    // empty handle counts as hidden too.
    static bool shown(const engine::Handle<engine::Entity>& e) { return e && e->activeInHierarchy(); }
    bool captionShown() { return cards->keysTxt->entity().activeInHierarchy(); }
    // Gives the lowest index still locked, or -1 once each card has been turned.
    int lockedCard() {
        for (std::size_t i = 0; i < cards->rewardCards.size(); ++i)
            if (cards->rewardCards[i]._status == GiftCardsManager::cardState::locked) return static_cast<int>(i);
        return -1;
    }
    std::size_t count(const std::string& event) { return testing_support::traceLines(runtime.trace(), event).size(); }
};

TEST(GiftCards, TheFirstCardSpendsAKeyAndIgnoresPressesWhileItFlips) {
    GiftCardsWorld w(3);
    EXPECT_EQ(w.cards->rewardCards.size(), 9u);
    EXPECT_EQ(w.cards->keysTxt->text, "CHOSE 3 CHEST");
    w.press(4);
    EXPECT_EQ(GameConstants::GetCollectedRewardKeys(), 2);
    // Icons go out from the front here: the first of three keys spent darkens icon 0, and icon 1
    // stays lit.
    EXPECT_FALSE(w.cards->keysImage[0]->activeSelf());
    EXPECT_TRUE(w.cards->keysImage[1]->activeSelf());
    EXPECT_EQ(w.cards->keysTxt->text, "CHOSE 2 CHEST");
    EXPECT_FALSE(w.card(4).giftImage->entity().get<engine::UiClipPlayer>()->enabled());
    // Only 0.3 s into the flip of card 4, so the press on card 5 must cost no key and leave that
    // card locked.
    w.seconds(0.3);
    w.press(5);
    EXPECT_EQ(GameConstants::GetCollectedRewardKeys(), 2);
    EXPECT_EQ(w.card(5)._status, GiftCardsManager::cardState::locked);
}

// A coin prize of 14: stored with the spent key at the tap, so a quit during the flip keeps it; the
// card shows it from the half of the flip and the balance from its end.
TEST(GiftCards, ACoinPrizeIsPaidWithTheKeyAtTheTapAndShownByTheFlip) {
    GiftCardsWorld w(3, 100);
    const double t0 = w.runtime.time().time;
    w.press(0);
    EXPECT_EQ(GameConstants::GetCoins(), 114);
    EXPECT_EQ(GameConstants::GetCollectedRewardKeys(), 2);
    EXPECT_EQ(w.cards->coinTxt->text, "100");
    auto at = [&](double t) { w.seconds(t0 + t - w.runtime.time().time); };
    at(0.45);
    EXPECT_FALSE(w.card(0).giftTxt->entity().activeSelf());
    at(0.55);
    EXPECT_TRUE(w.card(0).giftTxt->entity().activeSelf());
    EXPECT_EQ(w.card(0).giftTxt->text, "X14");
    EXPECT_EQ(w.card(0).giftImage->sprite, "coin");
    at(0.95);
    EXPECT_EQ(w.cards->coinTxt->text, "100");
    at(1.05);
    EXPECT_EQ(w.cards->coinTxt->text, "114");
    EXPECT_EQ(GameConstants::GetCoins(), 114);
    EXPECT_FALSE(w.cards->isAnimating);
}

// Spend and prize are one commit: a crash between them would take the key and pay nothing. The
// refill is one too.
TEST(GiftCards, EachCardsKeyAndPrizeAreOneCommit) {
    GiftCardsWorld w(3, 100);
    auto& store = testing_support::CommitLogStore::install(w.runtime);
    GameConstants::SetCollectedRewardKeys(3);
    store.commits.clear();
    w.press(0);
    EXPECT_EQ(store.commits, std::vector<testing_support::CommitLogStore::Keys>({{"CollectedRewardKeys", "coins"}}));
    w.seconds(1.1);
    EXPECT_EQ(store.commits.size(), 1u);  // the flip stores nothing
}

// The card narrows to nothing at the half and ends full width: face up, never mirrored.
TEST(GiftCards, TheFlipTurnsTheCardOverAboutItsVerticalAxis) {
    GiftCardsWorld w(3);
    auto* rect = w.card(2).cardImage->entity().get<engine::RectTransform>();
    w.press(2);
    float narrowest = 1.0f;
    // The card is at its narrowest only for a moment, so its width is sampled after each frame.
    // The 70 frames also have to outlast the flip, or the full-width check below would fail.
    for (int i = 0; i < 70; ++i) {
        w.frame();
        narrowest = std::min(narrowest, rect->across);
    }
    EXPECT_LT(narrowest, 0.05f);
    EXPECT_FLOAT_EQ(rect->across, 1.0f);
    EXPECT_EQ(w.card(2).cardImage->sprite, w.cards->cardFaceSprite);
    // Not a mirror image: drawn with the same handedness as a card never turned.
    const float turned = glm::determinant(rect->resolve({1080, 1920}).toScreen);
    // Mirroring one axis would turn the sign of the determinant, and a leftover scale would change
    // its size. Card 3 was never pressed and serves as the reference for both.
    const float flat =
        glm::determinant(w.card(3).cardImage->entity().get<engine::RectTransform>()->resolve({1080, 1920}).toScreen);
    EXPECT_FLOAT_EQ(turned, flat);
}

TEST(GiftCards, AFootballPrizeIsTheFirstLockedOneAndIsOwnedFromTheTap) {
    GiftCardsWorld w(3, 50, {2, 12});
    GameConstants::SetFootball(0, 2);
    GameConstants::SetFootball(1, 1);
    w.press(0);
    EXPECT_EQ(GameConstants::GetFootball(2), 1);
    w.seconds(1.1);
    EXPECT_EQ(w.cards->skinIndex, 2);
    EXPECT_EQ(GameConstants::GetFootball(2), 1);
    EXPECT_EQ(w.card(0).giftImage->sprite, w.cards->customData[2]);
    EXPECT_FALSE(w.card(0).giftTxt->entity().activeSelf());
    EXPECT_EQ(GameConstants::GetCoins(), 50);
    // Every football owned: the drawn coins instead.
    for (int i = 1; i < static_cast<int>(w.cards->customData.size()); ++i) GameConstants::SetFootball(i, 1);
    w.press(1);
    w.seconds(1.1);
    EXPECT_EQ(GameConstants::GetCoins(), 62);
    EXPECT_EQ(w.card(1).giftImage->sprite, "coin");
}

TEST(GiftCards, TheLastKeyOffersTheRefillAndNoThanks) {
    GiftCardsWorld w(3);
    for (int i = 0; i < 3; ++i) {
        // Checked before each press: the way out must not appear while a key is still held.
        EXPECT_FALSE(w.shown(w.cards->nothanks));
        w.press(i);
        w.seconds(1.1);
    }
    EXPECT_FALSE(w.captionShown());
    EXPECT_TRUE(w.shown(w.cards->adBtn));
    EXPECT_TRUE(w.shown(w.cards->nothanks));
}

TEST(GiftCards, AGrantedRefillGivesThreeKeysAndNoVideoShowsTheNotice) {
    GiftCardsWorld w(1);
    w.press(0);
    w.seconds(1.1);
    AdController::noRewardedVideoMethod.raise();
    EXPECT_TRUE(w.shown(w.cards->noadAvailabel));
    // A missing video leaves the refill button in place, so the player can try again, and it gives
    // no keys.
    EXPECT_TRUE(w.shown(w.cards->adBtn));
    EXPECT_EQ(GameConstants::GetCollectedRewardKeys(), 0);
    AdController::gaveRewardMethod.raise();
    EXPECT_EQ(GameConstants::GetCollectedRewardKeys(), 3);
    EXPECT_EQ(w.cards->keysTxt->text, "CHOSE 3 CHEST");
    EXPECT_TRUE(w.captionShown());
    for (auto& key : w.cards->keysImage) EXPECT_TRUE(key->activeSelf());
    EXPECT_FALSE(w.shown(w.cards->adBtn));
    EXPECT_FALSE(w.shown(w.cards->nothanks));
}

TEST(GiftCards, NoThanksFadesAndReloadsTheSceneWithoutTouchingTheLevel) {
    GiftCardsWorld w(1);
    GameConstants::setLevelNumber(7);
    w.press(0);
    w.seconds(1.1);
    w.cards->nothanks->get<engine::Button>()->click();
    w.seconds(1.2);
    EXPECT_EQ(w.count("sceneReload"), 1u);
    EXPECT_EQ(GameConstants::getLevelNumber(), 7);
}

// However many keys and refills, the player always ends with the way out, and the refill is
// offered only while a card is left to turn.
TEST(GiftCards, EveryRunReachesNoThanks) {
    // Four key counts with and without a video make 8 runs. Starting at zero covers a screen that
    // opens with nothing to spend.
    for (int keys = 0; keys <= 3; ++keys) {
        for (bool fill : {true, false}) {
            SCOPED_TRACE(std::to_string(keys) + " keys, fill " + std::to_string(fill));
            GiftCardsWorld w(keys);
            // Turning nine cards takes at most 12 steps, for example from zero keys: three refills
            // and nine presses. Without a video the refill button stays up and the same answer is
            // raised until the 30 steps are used.
            for (int step = 0; step < 30; ++step) {
                if (GameConstants::GetCollectedRewardKeys() > 0 && w.lockedCard() >= 0) {
                    w.press(w.lockedCard());
                } else if (w.shown(w.cards->adBtn)) {
                    fill ? AdController::gaveRewardMethod.raise() : AdController::noRewardedVideoMethod.raise();
                } else {
                    break;
                }
                w.seconds(1.1);
            }
            EXPECT_TRUE(w.shown(w.cards->nothanks));
            if (w.lockedCard() < 0) {
                EXPECT_FALSE(w.shown(w.cards->adBtn));
            }
            // With refills granted each time, the run may stop only when all nine cards are
            // turned, even if a key is left over.
            if (fill) {
                EXPECT_EQ(w.lockedCard(), -1);
            }
        }
    }
}

}  // namespace
