#include <gtest/gtest.h>

#include "game/chestroom/ChestRoomWorld.h"
#include "game/screens/ShopWorld.h"
#include "support/CommitLogStore.h"

using namespace velmora;
using testing_support::ChestRoomWorld;
using testing_support::CommitLogStore;
using testing_support::ResultScreensWorld;
using testing_support::ShopWorld;
using Keys = CommitLogStore::Keys;

namespace {

// Every move below changes two or more stored values; each must be one commit, or a crash between
// two of its writes leaves it half made (the price paid and the item not owned).

TEST(MoneyMoves, APurchaseAnEquipAndUnlockAllAreOneCommitEach) {
    ShopWorld w;
    CommitLogStore& store = CommitLogStore::install(w.runtime);
    GameConstants::SetCoins(620);
    w.open();
    store.commits.clear();
    w.shop().ButtonClick(2);  // 500 coins
    EXPECT_EQ(store.commits, std::vector<Keys>({{"coins", "football0", "football2"}}));
    EXPECT_EQ(GameConstants::GetCoins(), 120);

    store.commits.clear();
    w.shop().ButtonClick(0);  // owned: worn again
    EXPECT_EQ(store.commits, std::vector<Keys>({{"football0", "football2"}}));

    store.commits.clear();
    w.shop().UnlockAll();
    ASSERT_EQ(store.commits.size(), 1u);
    EXPECT_TRUE(store.commits[0].count("kits0") && store.commits[0].count("football18") &&
                store.commits[0].count("animation7"));
}

TEST(MoneyMoves, AChestsPrizeCommitsWithTheKeyAndTheFirstVisit) {
    ChestRoomWorld w(3, true);
    CommitLogStore& store = CommitLogStore::install(w.runtime);
    w.press(0);
    EXPECT_EQ(store.commits, std::vector<Keys>({{"coins", "CollectedRewardKeys", "IsFirstChestRoomVisit"}}));
    store.commits.clear();
    w.press(1);
    EXPECT_EQ(store.commits, std::vector<Keys>({{"coins", "CollectedRewardKeys"}}));
}

// Continue pays the level's coins and moves the gift bar on in one commit, here the step that
// fills it, restarts it and unlocks the gift football; the bar's animation only shows it.
TEST(MoneyMoves, TheCoinsAndTheGiftBarsStepAreOneCommit) {
    ResultScreensWorld w(4);
    CommitLogStore& store = CommitLogStore::install(w.runtime);
    GameConstants::setLevelNumber(4);
    GameConstants::SetFillAmount(0.75f);
    GameConstants::SetSound(1);  // the audio manager's first look would store it on the way
    LevelCompleteScript& s = w.win(0);
    store.commits.clear();
    s.ContinueButton();
    EXPECT_EQ(store.commits, std::vector<Keys>({{"coins", "fillammount", "football8"}}));
    w.seconds(4.1);  // 2 s of coins, 2 s of filling
    EXPECT_EQ(store.commits.size(), 1u);
    EXPECT_TRUE(w.shown(s.equipBtn));
    store.commits.clear();
    s.EquipBtn();
    EXPECT_EQ(store.commits, std::vector<Keys>({{"football0", "football8"}}));
}

}  // namespace
