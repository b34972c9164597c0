/*
 * Drives two panels by tapping named controls in a headless run, then checks both what is on
 * screen and the stored state behind it. Each test sets up fresh services before the run and waits
 * for start-up to settle before its first tap.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Log.h"
#include "engine/ui/UiTree.h"
#include "levelrun/LevelRun.h"
#include "scenes/GameData.h"
#include "services/ads/AdConstants.h"
#include "services/ads/TestingAds.h"
#include "store/FootballData.h"
#include "store/GameConstants.h"
#include "support/FreshServices.h"

// The settings panel's RATE US and the developer's unlock-all, from a plain start with the
// services up, through taps.

using namespace velmora;

namespace {

bool onScreen(LevelRun& run, const std::string& name) {
    return engine::UiTree::centreOfNamed(run.runtime(), LevelRun::kScreen, name).has_value();
}

void tapAndWait(LevelRun& run, const std::string& name, double seconds = 1.0) {
    // A fatal failure here leaves only this helper; the calling test carries on with its next
    // step.
    ASSERT_TRUE(onScreen(run, name)) << name;
    run.tap(name);
    run.runUntil(run.time() + seconds);
}

// Counts the shop's footballs whose stored value is above zero, reading the store anew on each
// call.
int ownedFootballs() {
    FootballData footballs;
    int owned = 0;
    for (int i = 0; i < static_cast<int>(GameData::get().shop.footballs.size()); ++i)
        owned += footballs.GetData(i) > 0 ? 1 : 0;
    return owned;
}

TEST(SettingsRateUs, OpensTheRateDialogUntilThePlayerHasRatedAndThenGoes) {
    engine::LogCapture quiet;
    // Declared before the run so that it is set up first and outlives it.
    testing_support::FreshServices fresh;
    LevelRun run(5, 1, LevelStart::Plain);
    run.runUntil(3.0);
    tapAndWait(run, "SettingBtn");
    tapAndWait(run, "RateUsBtn");
    ASSERT_TRUE(onScreen(run, "RateButton")) << "no rate dialog";
    EXPECT_EQ(run.runtime().time().timeScale, 0.0) << "the dialog holds the game";
    tapAndWait(run, "Star3");  // the fourth star
    tapAndWait(run, "RateButton");
    EXPECT_FALSE(onScreen(run, "RateButton"));
    EXPECT_EQ(run.runtime().time().timeScale, 1.0);
    EXPECT_FALSE(AdConstants::shouldDisplayRateMenu());

    tapAndWait(run, "SettingsCloseBtn");
    tapAndWait(run, "SettingBtn");
    EXPECT_FALSE(onScreen(run, "RateUsBtn")) << "offered again after rating";
    // Shows that the panel really is open, so the missing RATE US button above is not just a
    // closed panel.
    EXPECT_TRUE(onScreen(run, "PrivacyBtn"));
}

TEST(AdTestPanelUnlockAll, OwnsEveryShopItemThroughTheLevelsShop) {
    engine::LogCapture quiet;
    testing_support::FreshServices fresh;
    // A static flag that would outlast this test, so it is raised only while the run is
    // constructed.
    TestingAds::panelRequested = true;
    LevelRun run(3, 1, LevelStart::Plain);
    TestingAds::panelRequested = false;
    run.runUntil(3.0);
    GameConstants::SetFirstTimeFootball();
    // Pins the starting count at one, so the full count below can only come from the unlock.
    ASSERT_EQ(ownedFootballs(), 1);
    tapAndWait(run, "AdTestToggle");
    tapAndWait(run, "UnlockAllButton");
    EXPECT_EQ(ownedFootballs(), static_cast<int>(GameData::get().shop.footballs.size()));
    EXPECT_EQ(run.count("UnlockAll"), 1);
}

}  // namespace
