/*
 * Plays the chest room through its buttons and checks what the screen shows and what the store
 * holds. Each test builds a ChestRoomWorld, which wins a level and opens the room, then presses
 * chests by index, lets game time run and reads icons, clip names, coins and trace events. The
 * outcome of a video is raised by hand, either through grantTripleKeys or on the AdController
 * events. Keys, coins and the reward slot sit in the static GameConstants, so a check has to
 * follow the press it belongs to.
 */
#include "game/chestroom/ChestRoomMenumanager.h"

#include <gtest/gtest.h>

#include "game/chestroom/ChestRoomWorld.h"
#include "store/GameConstants.h"

using testing_support::ChestRoomWorld;
using velmora::ChestRoomMenumanager;
using velmora::GameConstants;

namespace {

TEST(ChestRoom, TheFirstVisitStoresNoAndEndsOnContinueWithoutTheOffer) {
    ChestRoomWorld w(3, true, 1000);
    EXPECT_EQ(w.keyIconsShown(), 3);
    EXPECT_FALSE(w.continueShown());
    for (int b = 0; b < 6; ++b) EXPECT_EQ(w.clipOf(b), ChestRoomMenumanager::kCallClip);
    // The visit flag is read right after the first press, so it has to be stored by then and not
    // only on leaving the room.
    w.press(0);
    EXPECT_EQ(GameConstants::GetIsFirstChestRoomVisit(), "No");
    w.press(1);
    w.press(2);
    EXPECT_EQ(GameConstants::GetCollectedRewardKeys(), 0);
    // Each prize is a multiple of 50 from 50 to 200, so three of them add up to between 3 x 50 =
    // 150 and 3 x 200 = 600.
    const int won = GameConstants::GetCoins() - 1000;
    EXPECT_GE(won, 150);
    EXPECT_LE(won, 600);
    EXPECT_EQ(w.count("coinsCredited"), 3u);
    // With no key left, the chests still closed must stop calling for a press.
    for (int b = 3; b < 6; ++b) EXPECT_EQ(w.clipOf(b), ChestRoomMenumanager::kIdleClip);
    // Brackets the delay of the continue button: still hidden 0.95 s after the last chest, shown
    // at 1.05 s.
    w.seconds(0.95);
    EXPECT_FALSE(w.continueShown());
    w.seconds(0.1);
    EXPECT_TRUE(w.continueShown());
    EXPECT_FALSE(w.shown(w.room->Keys3xButton));
}

TEST(ChestRoom, ALaterVisitOffersTripleKeysOnceAndTheGrantOpensThreeMoreChests) {
    ChestRoomWorld w(3);
    for (int b = 0; b < 3; ++b) w.press(b);
    EXPECT_TRUE(w.offerLive());
    w.seconds(1.05);
    EXPECT_TRUE(w.continueShown());

    // The click only sends the request. The keys arrive with the separate grant below, as they
    // would after a video.
    w.room->Keys3xButton->get<engine::Button>()->click();
    EXPECT_EQ(w.count("RewardRequests"), 1u);
    w.grantTripleKeys();
    EXPECT_EQ(w.keyIconsShown(), 3);
    EXPECT_FALSE(w.continueShown());
    EXPECT_EQ(GameConstants::RewardAdIndex, -1);
    EXPECT_EQ(GameConstants::GetCollectedRewardKeys(), 0);  // the granted keys live in the room
    for (int b = 3; b < 6; ++b) EXPECT_EQ(w.clipOf(b), ChestRoomMenumanager::kCallClip);
    EXPECT_FALSE(w.offerLive());

    for (int b = 3; b < 6; ++b) w.press(b);
    EXPECT_EQ(w.count("coinsCredited"), 6u);
    // The keys have run out a second time, but the offer was used up by the first grant.
    EXPECT_FALSE(w.offerLive());
    w.seconds(1.05);
    EXPECT_TRUE(w.continueShown());
}

TEST(ChestRoom, TheKeyIconsShowTheKeysHeldAndEachChestSpendsTheLastOne) {
    ChestRoomWorld w(2);
    EXPECT_EQ(w.keyIconsShown(), 2);
    w.press(4);
    // Icons go out from the highest index down: of two keys, icon 1 is spent first and icon 0
    // stays lit.
    EXPECT_FALSE(w.room->KeysArray[1]->activeSelf());
    EXPECT_TRUE(w.room->KeysArray[0]->activeSelf());
    EXPECT_EQ(GameConstants::GetCollectedRewardKeys(), 1);
    EXPECT_FALSE(w.chest(4).activeSelf());
    EXPECT_TRUE(w.shown(w.room->RewardUnderBoxArray[4]));
    w.press(4);  // the opened chest again: nothing
    EXPECT_EQ(GameConstants::GetCollectedRewardKeys(), 1);
    EXPECT_EQ(w.count("coinsCredited"), 1u);
}

TEST(ChestRoom, PrizesComeFromTheSeededSource) {
    std::vector<int> first;
    for (int run = 0; run < 2; ++run) {
        ChestRoomWorld w(3);
        // Seeding after the world is built keeps any draw made while building it out of the
        // comparison. Both runs then start from the same state and must give the same three prizes
        // in the same order.
        w.runtime.random().seed(11);
        std::vector<int> prizes;
        for (int b = 0; b < 3; ++b) {
            w.press(b);
            prizes.push_back(w.room->CoinsAmountReward);
            EXPECT_EQ(prizes.back() % 50, 0);
            EXPECT_GE(prizes.back(), 50);
            EXPECT_LE(prizes.back(), 200);
        }
        if (run == 0)
            first = prizes;
        else
            EXPECT_EQ(prizes, first);
    }
    ChestRoomWorld scripted(1);
    // A source that always draws 3 gives the top prize, 200, and the text under the opened chest
    // must show that same number.
    scripted.runtime.random().script([] { return 3; });
    scripted.press(0);
    EXPECT_EQ(scripted.room->CoinsAmountReward, 200);
    EXPECT_EQ(scripted.runtime.findEntity("RewardUnderBox0")->children()[1]->get<engine::Text>()->text, "200");
}

TEST(ChestRoom, AFailedTripleKeysVideoGivesTheSlotBack) {
    // Both ways a video can fail go through the same steps, each in a fresh room whose only key
    // has just been spent.
    for (engine::Event<>* outcome : {&AdController::noRewardedVideoMethod, &AdController::cancelRewardedAdMethod}) {
        ChestRoomWorld w(1);
        w.press(0);
        GameConstants::RewardAdIndex = ChestRoomMenumanager::kRewardSlot;
        outcome->raise();
        EXPECT_EQ(GameConstants::RewardAdIndex, -1);
        GameConstants::RewardAdIndex = 3;  // another screen's slot is left alone
        outcome->raise();
        EXPECT_EQ(GameConstants::RewardAdIndex, 3);
        // The room does not clear a slot that belongs to another screen, so the static index is
        // put back by hand before going on.
        GameConstants::RewardAdIndex = -1;
        w.seconds(1.05);
        EXPECT_TRUE(w.continueShown());
    }
}

TEST(ChestRoom, FewerChestsThanTheGrantStillEndOnContinue) {
    ChestRoomWorld w(3);
    for (int b = 0; b < 3; ++b) w.press(b);
    w.chest(5).setActive(false);  // a room laid out with five chests
    w.grantTripleKeys();
    w.press(3);
    w.press(4);
    // Three keys were granted for two remaining chests, so 3 - 2 = 1 key is left over. Continue
    // must depend on there being no chest to open as well as on the keys, or this room would never
    // end.
    EXPECT_EQ(w.room->keysCollected, 1);
    w.seconds(1.05);
    EXPECT_TRUE(w.continueShown());
    EXPECT_FALSE(w.offerLive());
}

// Whatever the keys brought and whatever the ad layer answers, a player who presses what is
// live reaches the continue button.
TEST(ChestRoom, EveryRunReachesContinue) {
    // Covers 4 key counts, 2 ad answers and 2 visit states, 16 runs in all. Zero keys matters
    // most, as no press ever starts the ending there.
    for (int keys = 0; keys <= 3; ++keys) {
        for (bool fill : {true, false}) {
            for (bool firstVisit : {true, false}) {
                SCOPED_TRACE(std::to_string(keys) + " keys, fill " + std::to_string(fill) + ", first visit " +
                             std::to_string(firstVisit));
                ChestRoomWorld w(keys, firstVisit);
                // The limit of 20 steps turns a dead end into a failed check instead of an endless
                // loop. The longest useful run is three chests, one grant and three more chests, 7
                // steps; the others just let time pass.
                for (int step = 0; step < 20 && !w.continueShown(); ++step) {
                    if (w.room->keysCollected > 0 && w.closedChest() >= 0) {
                        w.press(w.closedChest());
                    } else if (w.offerLive() && fill) {
                        w.grantTripleKeys();
                    } else if (w.offerLive()) {
                        w.room->OnClick3xKeysButton();  // no ad layer: the video never comes
                    }
                    w.seconds(0.3);
                }
                w.seconds(1.05);
                EXPECT_TRUE(w.continueShown());
                EXPECT_TRUE(w.room->ContinueButton->get<engine::Button>()->interactable);
            }
        }
    }
}

TEST(ChestRoom, ContinueLeavesForTheNextLevel) {
    ChestRoomWorld w(1);
    w.press(0);
    w.seconds(1.05);
    w.room->ContinueButton->get<engine::Button>()->click();
    // The button is locked at the click itself, well before the reload is looked for, and exactly
    // one reload must be traced.
    EXPECT_FALSE(w.room->ContinueButton->get<engine::Button>()->interactable);
    w.seconds(1.2);
    EXPECT_EQ(w.count("sceneReload"), 1u);
}

}  // namespace
