/*
 * Plays the item shop through its own calls and checks that three things agree: the stored state
 * of an item, the signs on its card and the look of the ball or shirt in play. A test opens the
 * shop in a ShopWorld, clicks cards by index or switches tabs, then reads the results back. The
 * stored states are 0 for not bought, 1 for owned and 2 for worn, and wearing one item puts the
 * former one back to 1. The last test builds a bare shop by hand to control the length of its
 * lists.
 */
#include <gtest/gtest.h>

#include "engine/EngineModules.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/ShopWorld.h"
#include "services/ads/AdController.h"
#include "store/FootballData.h"
#include "store/KitData.h"
#include "support/TestWorld.h"

using namespace velmora;
using testing_support::ShopWorld;
using Tab = CustomizeScript::CustomizationState;

namespace {

// Reads only the entity's own active flag, so a sign under a hidden page still counts as shown; an
// empty handle counts as not shown.
bool shown(const engine::Handle<engine::Entity>& e) { return e && e->activeSelf(); }

TEST(CustomizeShop, AFreshInstallWearsItemZeroAndShowsEachWayOfGettingTheRest) {
    ShopWorld w;
    CustomizeScript& shop = w.open();
    EXPECT_EQ(GameConstants::GetFootball(0), 2);
    EXPECT_EQ(GameConstants::GetKit(0), 2);
    EXPECT_EQ(GameConstants::GetAnimation(0), 2);
    // Stops the test here if cards are missing, because the checks below index up to card 18.
    ASSERT_EQ(shop.cardList.size(), 19u);
    EXPECT_EQ(w.detail(0), "SELECTED");
    EXPECT_EQ(w.card(0).bg->sprite, w.card(0).selectedImage);
    EXPECT_TRUE(shown(w.card(0).equippedMark));
    // Priced, video and gift cards, each with only its own sign.
    EXPECT_TRUE(shown(w.card(2).coinsImage));
    EXPECT_EQ(w.card(2).priceTxt->text, "500");
    EXPECT_FALSE(shown(w.card(2).adIcon));
    EXPECT_TRUE(shown(w.card(3).adIcon));
    EXPECT_FALSE(shown(w.card(3).coinsImage));
    EXPECT_EQ(w.detail(8), "GIFT");
    EXPECT_TRUE(shown(w.card(8).lockIcon));
    EXPECT_EQ(w.card(2).bg->sprite, w.card(2).defaultBgSprite);
    // Eight cards a page.
    EXPECT_EQ(w.card(7).entity().parent(), shop.bodyTrans[0].get());
    // The page is the index divided by eight: card 8 opens page 1, and card 18 falls on page 2,
    // which holds the last three of the 19.
    EXPECT_EQ(w.card(8).entity().parent(), shop.bodyTrans[1].get());
    EXPECT_EQ(w.card(18).entity().parent(), shop.bodyTrans[2].get());
    EXPECT_EQ(w.ballLook(), "football0");
    EXPECT_TRUE(shop.customizationGo && shop.customizationGo->activeInHierarchy());
}

TEST(CustomizeShop, APurchaseSpendsThePriceOnlyWhenTheBalanceCoversIt) {
    struct Case {
        int coins;
        bool bought;
    };
    // 499 and 500 lie on either side of the condition: an exact balance must buy and leave 0, one
    // coin less must not, and 620 leaves 120.
    for (const Case c : {Case{620, true}, Case{499, false}, Case{500, true}}) {
        SCOPED_TRACE(c.coins);
        ShopWorld w(c.coins);
        CustomizeScript& shop = w.open();
        shop.ButtonClick(2);  // a 500-coin ball
        if (c.bought) {
            EXPECT_EQ(GameConstants::GetCoins(), c.coins - 500);
            EXPECT_EQ(shop.coinTxt->text, std::to_string(c.coins - 500));
            EXPECT_EQ(w.detail(2), "SELECTED");
            EXPECT_EQ(w.detail(0), "USE");
            EXPECT_EQ(GameConstants::GetFootball(0), 1);
            EXPECT_EQ(GameConstants::GetFootball(2), 2);
            EXPECT_EQ(w.ballLook(), "football2");  // the ball in play changes at once
            EXPECT_FALSE(shown(shop.notEnoughCoinPanel));
        } else {
            // Apart from the notice and its panel a refusal changes nothing: coins, both stored
            // states, the ball in play and the price sign stay as they were.
            EXPECT_EQ(GameConstants::GetCoins(), c.coins);
            EXPECT_EQ(shop.notifyTxt->text, "Not Enough Coins!");
            EXPECT_TRUE(shown(shop.notEnoughCoinPanel));
            EXPECT_EQ(GameConstants::GetFootball(2), 0);
            EXPECT_EQ(GameConstants::GetFootball(0), 2);
            EXPECT_EQ(w.ballLook(), "football0");
            EXPECT_TRUE(shown(w.card(2).coinsImage));
        }
    }
}

// Without an ad layer (a game scene on its own) nothing can grant the video: the card says so
// and stays unbought, and no grant heard later buys it.
TEST(CustomizeShop, AVideoCardIsNotEquippedWithoutAGrant) {
    ShopWorld w;
    CustomizeScript& shop = w.open();
    AdController::gaveRewardMethod.raise();  // a grant nobody here asked for
    shop.ButtonClick(3);
    EXPECT_EQ(w.count("RewardRequests"), 1u);
    EXPECT_EQ(shop.notifyTxt->text, CustomizeScript::kNoVideo);
    // The request that failed must leave nothing waiting, so neither a later grant nor a cancel
    // may change item 3 or the ball.
    AdController::gaveRewardMethod.raise();
    AdController::cancelRewardedAdMethod.raise();
    EXPECT_EQ(GameConstants::GetFootball(3), 0);
    EXPECT_EQ(w.detail(3), "");
    EXPECT_EQ(w.ballLook(), "football0");
}

TEST(CustomizeShop, ACardReusedOnAnotherTabShowsOnlyItsNewItem) {
    ShopWorld w;
    CustomizeScript& shop = w.open();
    // Football 5 is owned so that its card reads USE first; the same card must then drop that text
    // when it shows kit 5.
    GameConstants::SetFootball(5, 1);
    GameConstants::SetKit(5, 9);  // a state no version of the game writes
    shop.PrepareCards(Tab::football);
    EXPECT_TRUE(shown(w.card(3).adIcon));
    EXPECT_EQ(w.detail(5), "USE");

    shop.PrepareCards(Tab::kit);
    EXPECT_FALSE(shown(w.card(3).adIcon));  // kit 3 is sold for coins
    EXPECT_TRUE(shown(w.card(3).coinsImage));
    EXPECT_EQ(w.card(3).priceTxt->text, "450");
    // The unknown state reads as not bought: the card offers kit 5 for its price.
    EXPECT_EQ(w.card(5).GetCardStatus(), cardStatus::not_Purchased);
    EXPECT_EQ(w.detail(5), "");
    EXPECT_TRUE(shown(w.card(5).coinsImage));
    // The kit tab has 12 items, so cards 12 to 18 stay in the list but are switched off.
    for (int i = 0; i < 19; ++i) EXPECT_EQ(w.card(i).entity().activeSelf(), i < 12) << i;
    EXPECT_EQ(shop.footballBtnImage->sprite, shop.unSelected);
    EXPECT_EQ(shop.kitBtnImage->sprite, shop.selected);
}

TEST(CustomizeShop, UnlockAllOwnsEverythingAndWearsItemZeroInLookToo) {
    ShopWorld w(2000);
    CustomizeScript& shop = w.open();
    // Ball 2 is worn first on purpose: if the unlock reset only the stored state to item 0, the
    // ball in play would still look like football2 below.
    shop.ButtonClick(2);
    ASSERT_EQ(w.ballLook(), "football2");
    shop.UnlockAll();
    EXPECT_EQ(shop.notifyTxt->text, "All items unlocked!");
    EXPECT_EQ(w.detail(0), "SELECTED");
    for (int i = 1; i < 19; ++i) EXPECT_EQ(w.detail(i), "USE") << i;
    // Kit 11 and celebration 7 are the last of their lists, so the unlock has to reach the end of
    // the tabs that are not shown as well.
    EXPECT_EQ(GameConstants::GetKit(11), 1);
    EXPECT_EQ(GameConstants::GetAnimation(7), 1);
    EXPECT_EQ(w.ballLook(), "football0");  // worn and shown agree
    shop.ButtonClick(5);
    EXPECT_EQ(GameConstants::GetFootball(5), 2);
    EXPECT_EQ(GameConstants::GetFootball(0), 1);
    EXPECT_EQ(w.ballLook(), "football5");
}

TEST(CustomizeShop, TheWornBallAndKitAreAppliedWhenTheLevelIsBuiltAgain) {
    ShopWorld w(5000);
    CustomizeScript& shop = w.open();
    shop.ButtonClick(4);
    shop.PrepareCards(Tab::kit);
    shop.ButtonClick(2);
    shop.OncloseBtn();
    // The level is built anew here, so the looks checked below have to come from the stored choice
    // and not from the clicks.
    w.runtime.loadScene("MainMenu");
    w.frames(3);
    EXPECT_EQ(w.ballLook(), "football4");
    engine::Entity* shirt = w.runtime.findEntity("Chest Solid");
    ASSERT_NE(shirt, nullptr);
    EXPECT_EQ(shirt->get<engine::MeshRenderer>()->drawnMaterial().name, "kit2");
}

TEST(CustomizeShop, PagesTurnWithinTheShownTabOnly) {
    ShopWorld w;
    CustomizeScript& shop = w.open();
    EXPECT_FALSE(shown(shop.previousPageBtn));
    shop.NextPage();
    shop.NextPage();
    // The third step has no page to go to and must stop at index 2, which the label counts from
    // one as 3.
    shop.NextPage();
    EXPECT_EQ(shop.currentPage, 2);
    EXPECT_EQ(shop.pageTxt->text, "3 / 3");
    EXPECT_FALSE(shown(shop.nextPageBtn));
    shop.PrepareCards(Tab::animation);  // eight celebrations: one page
    // Eight items have no page 2, so switching tabs has to go back to page 0.
    EXPECT_EQ(shop.currentPage, 0);
    EXPECT_FALSE(shown(shop.nextPageBtn));
}

// A shop whose data has fewer items than its pages, or none at all, stays usable.
TEST(CustomizeShop, ShortAndEmptyListsDoNotBreakTheShop) {
    for (std::size_t footballs : {std::size_t{0}, std::size_t{3}}) {
        testing_support::TestWorld w;
        engine::installEngineModules(w.runtime);
        auto data = std::make_shared<CustomizationData>();
        data->footballData.resize(footballs);
        data->kitData.resize(footballs > 0 ? 2 : 0);
        engine::Entity& panel = w.create("Shop");
        // The panel stays inactive until the data, the card prefab and the page body are assigned;
        // switching it on afterwards lets the shop start with all of them in place.
        panel.setActive(false);
        auto& shop = panel.add<CustomizeScript>();
        shop.customizationData = data;
        shop.card = engine::Prefab("Card", [](engine::Runtime& rt) -> engine::Entity& {
            engine::Entity& e = rt.create("Card");
            e.add<engine::RectTransform>();
            e.add<CardScript>();
            return e;
        });
        // With a single page body NextPage has nowhere to go, hence the page of 0 expected at the
        // end.
        shop.bodyTrans.emplace_back(&w.create("Page0", &panel));
        panel.setActive(true);
        w.frame();
        EXPECT_EQ(shop.cardList.size(), footballs);
        for (Tab tab : {Tab::kit, Tab::animation, Tab::football}) {
            shop.PrepareCards(tab);
            // The clicks run past both ends: -1 lies before the first card, 3 just after the third
            // football, 2 and 3 after the two kits, and with empty lists no index is valid.
            for (int i = -1; i < 4; ++i) shop.ButtonClick(i);
            shop.NextPage();
        }
        shop.UnlockAll();
        AdController::gaveRewardMethod.raise();
        EXPECT_EQ(shop.currentPage, 0);
        EXPECT_EQ(GameConstants::GetFootball(0), 2);
    }
}

}  // namespace
