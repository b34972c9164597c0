/*
 * Checks the player's saved progress, settings and item states as GameConstants and the item
 * stores read and write them. Calls go through the static accessors, and the outcome is compared
 * with the raw keys in the runtime's settings store, so both the values and the key texts are
 * pinned. Limits are tested at their edges: reward keys stay within 0 to 3, and level numbers stop
 * instead of overflowing.
 */
#include "store/GameConstants.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "store/AnimationData.h"
#include "store/FootballData.h"
#include "store/KitData.h"
#include "support/TestWorld.h"

using velmora::GameConstants;

namespace {

// Gives each test a world of its own, so it starts from a store without player data. The static
// GameConstants accessors work on the same store that store() returns.
class PlayerData : public ::testing::Test {
  protected:
    testing_support::TestWorld world;
    engine::SettingsStore& store() { return world.runtime.settings(); }
};

TEST_F(PlayerData, FreshInstallReadsTheDefaults) {
    EXPECT_EQ(GameConstants::getLevelNumber(), 0);
    EXPECT_EQ(GameConstants::GetCoins(), 0);
    EXPECT_EQ(GameConstants::GetCollectedRewardKeys(), 0);
    EXPECT_EQ(GameConstants::GetBgMusic(), 0);
    // The value 0 alone cannot tell "never chosen" from "switched off", so the separate set check
    // has to be false here.
    EXPECT_FALSE(GameConstants::IsMusicSet());
    EXPECT_EQ(GameConstants::GetSound(), 0);
    EXPECT_FALSE(GameConstants::isSoundSet());
    EXPECT_EQ(GameConstants::GetFillAmount(), 0.0f);
    EXPECT_EQ(GameConstants::GetIsFirstChestRoomVisit(), "Yes");
    EXPECT_EQ(GameConstants::GetFootball(0), 0);
}

// Installed games already hold their progress under these texts; other code reads some by text.
TEST_F(PlayerData, WritesUnderTheInstalledKeyTexts) {
    struct Case {
        const char* key;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"currentLevel", [] { GameConstants::setLevelNumber(4); }},
        {"coins", [] { GameConstants::SetCoins(4); }},
        {"CollectedRewardKeys", [] { GameConstants::SetCollectedRewardKeys(2); }},
        {"BgMusic", [] { GameConstants::SetBgmusic(1); }},
        {"sound", [] { GameConstants::SetSound(1); }},
        {"vibrate", [] { GameConstants::SetVibration(0); }},
        {"fillammount", [] { GameConstants::SetFillAmount(0.5f); }},
        {"IsFirstChestRoomVisit", [] { GameConstants::SetIsFirstChestRoomVisit("No"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Emptied before each write, so the key can only come from the accessor under test.
        store().deleteAll();
        c.write();
        EXPECT_TRUE(store().hasKey(c.key));
    }
    // Depends on the chest room case being last in the table, since each pass wipes what the
    // previous one wrote.
    EXPECT_EQ(GameConstants::GetIsFirstChestRoomVisit(), "No");
}

TEST_F(PlayerData, KeyCountIsClampedAndLoggedBeforeItIsStored) {
    struct Case {
        int given;
        int stored;
    };
    for (const Case c : {Case{5, 3}, Case{-2, 0}, Case{2, 2}, Case{3, 3}}) {
        SCOPED_TRACE(c.given);
        // Starts from 1, which is none of the expected results, so reading 1 during the log call
        // proves that the new count was not stored yet.
        store().setInt("CollectedRewardKeys", 1);
        // Stays at -1 if no line is logged, which fails the check at the end.
        int storedWhenLogged = -1;
        const int sink = engine::Log::subscribe(
            [&](const engine::LogLine&) { storedWhenLogged = GameConstants::GetCollectedRewardKeys(); });
        world.log.clear();
        GameConstants::SetCollectedRewardKeys(c.given);
        // The sink refers to a local of this pass and must be gone before that local is.
        engine::Log::unsubscribe(sink);

        EXPECT_EQ(GameConstants::GetCollectedRewardKeys(), c.stored);
        ASSERT_EQ(world.log.lines().size(), 1u);
        // The message carries the clamped count: a given 5 is logged as 3.
        EXPECT_EQ(world.log.lines()[0].text, "Another Keys collected" + std::to_string(c.stored));
        EXPECT_EQ(world.log.lines()[0].level, engine::LogLevel::Info);
        EXPECT_EQ(storedWhenLogged, 1);
    }
}

// A damaged store may hold any int: the pickup, the level label and NEXT add one without
// overflowing.
TEST_F(PlayerData, AddingToTheLargestStoredValuesSaturates) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Keys {
        int held;
        int after;
    };
    // The sum is clamped at both ends: 3 stays 3, and -5 + 1 = -4 becomes 0. For the largest int a
    // plain + 1 would be signed overflow, which is undefined in C++.
    for (const Keys c : {Keys{0, 1}, Keys{2, 3}, Keys{3, 3}, Keys{kMax, 3}, Keys{-5, 0}}) {
        SCOPED_TRACE(c.held);
        store().setInt("CollectedRewardKeys", c.held);
        GameConstants::AddCollectedRewardKey();
        EXPECT_EQ(GameConstants::GetCollectedRewardKeys(), c.after);
    }
    // The shown number is the stored one plus one, so a stored 0 is shown as 1 and the largest int
    // is shown as itself.
    EXPECT_EQ(GameConstants::shownLevelNumber(0), 1);
    EXPECT_EQ(GameConstants::shownLevelNumber(kMax - 1), kMax);
    EXPECT_EQ(GameConstants::shownLevelNumber(kMax), kMax);
    EXPECT_EQ(GameConstants::nextLevelNumber(4), 5);
    // The next level has a limit of its own, lastLevelNumber: values that would pass it, and the
    // limit itself, all give the limit.
    EXPECT_EQ(GameConstants::nextLevelNumber(kMax - 2), GameConstants::lastLevelNumber);
    EXPECT_EQ(GameConstants::nextLevelNumber(GameConstants::lastLevelNumber), GameConstants::lastLevelNumber);
    EXPECT_EQ(GameConstants::nextLevelNumber(kMax), GameConstants::lastLevelNumber);
}

TEST_F(PlayerData, VibrationIsCreatedOnFirstRead) {
    EXPECT_FALSE(store().hasKey("vibrate"));
    // The read itself writes the default 1 into the store, as the next check on the raw key shows.
    EXPECT_EQ(GameConstants::GetVubration(), 1);
    EXPECT_EQ(store().getInt("vibrate"), 1);
    GameConstants::SetVibration(0);
    // A stored 0 must survive the read; the default is for a missing key, not for a zero value.
    EXPECT_EQ(GameConstants::GetVubration(), 0);
}

TEST_F(PlayerData, FirstTimeItemsAreWornOnAFreshInstallAndKeptOtherwise) {
    GameConstants::SetFootball(0, 1);  // the player already wears football 3 instead
    GameConstants::SetFootball(3, 2);
    GameConstants::SetFirstTimeKit();
    GameConstants::SetFirstTimeFootball();
    GameConstants::SetFirstTimeAnimation();
    // State 2 marks the worn item. Kits and animations had no entry for item 0, so it is put on;
    // football 0 already had one, so its 1 stays and football 3 remains the worn one.
    EXPECT_EQ(store().getInt("kits0"), 2);
    EXPECT_EQ(store().getInt("animation0"), 2);
    EXPECT_EQ(store().getInt("football0"), 1);
    EXPECT_EQ(store().getInt("football3"), 2);
}

TEST_F(PlayerData, ItemStoresUseTheirFamilyKeys) {
    struct Case {
        const char* prefix;
        std::function<std::unique_ptr<velmora::ICustomizationSavedData>()> make;
    };
    // Factories rather than objects, so the loop can build a new store object for each call.
    const Case cases[] = {
        {"kits", [] { return std::make_unique<velmora::KitData>(); }},
        {"football", [] { return std::make_unique<velmora::FootballData>(); }},
        {"animation", [] { return std::make_unique<velmora::AnimationData>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        const std::string prefix = c.prefix;
        // Written through the raw key and read through the object; further down, SetData is
        // checked the other way round. Together they fix the key text in both directions.
        store().setInt(prefix + "7", 1);
        // A fresh store object each time: the state is in the settings store, not in the object.
        EXPECT_EQ(c.make()->GetData(7), 1);
        EXPECT_EQ(c.make()->GetData(8), 0) << "never written means not purchased";
        c.make()->SetData(12, 2);
        EXPECT_EQ(store().getInt(prefix + "12"), 2);
        // The item number is appended without padding: item 12 of football is "football12", not
        // "football012".
        EXPECT_FALSE(store().hasKey(prefix + "012"));
    }
}

}  // namespace
