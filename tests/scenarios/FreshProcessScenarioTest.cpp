#include <gtest/gtest.h>

#include "engine/core/ProcessState.h"
#include "game/ads/GamesAdsController.h"
#include "sdk/ads/MediationSdk.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/common/SdkJournal.h"
#include "sdk/consent/ConsentProfile.h"
#include "services/ads/AdController.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/consent/GoogleAppTracking.h"
#include "store/GameConstants.h"
#include "support/ConsentWorld.h"

namespace {

using GpAppTrackingg::GoogleAppTracking;

// A launch through the consent and plugin scenes to the main menu leaves the services' state of a
// running game; one reset brings back a fresh launch's, with the game still standing in memory.
TEST(FreshProcess, OneResetAfterALaunchBringsTheServicesBackToAFreshLaunch) {
    testing_support::ConsentWorld world;
    world.consent().headlessAnswer = sdk::ConsentProfile::Answer::Accept;
    world.launch();
    world.seconds(15.0);
    ASSERT_EQ(world.runtime.activeSceneName(), "MainMenu");
    ASSERT_NE(AdController::instance.get(), nullptr);
    ASSERT_EQ(GoogleAppTracking::initialisation, GoogleAppTracking::Initialisation::done);
    ASSERT_TRUE(sdk::MediationSdk::get().initialised());
    ASSERT_TRUE(sdk::MobileAds::get().initialised());
    // The app-open ad waiting for the next resume: its teardown in the reset writes to the journal.
    ASSERT_NE(AppOpenAdManager::Instance().ad(), nullptr);
    ASSERT_FALSE(sdk::SdkJournal::entries().empty());
    // What a rewarded request and two passed levels leave.
    velmora::GameConstants::RewardAdIndex = 4;
    velmora::GamesAdsController::passed = 2;
    AppOpenAdManager::ConfigOpenApp = false;

    engine::ProcessState::resetAll();

    // The controller still lives in the runtime, but no longer stands as the process's one.
    EXPECT_EQ(AdController::instance.get(), nullptr);
    EXPECT_EQ(GoogleAppTracking::initialisation, GoogleAppTracking::Initialisation::none);
    EXPECT_FALSE(sdk::MediationSdk::get().initialised());
    EXPECT_FALSE(sdk::MobileAds::get().initialised());
    EXPECT_EQ(velmora::GameConstants::RewardAdIndex, -1);
    EXPECT_EQ(velmora::GamesAdsController::passed, 0);
    EXPECT_TRUE(AppOpenAdManager::ConfigOpenApp);
    // Not even the app-open ad's "DestroyAppOpen" from the teardown is left over.
    EXPECT_EQ(sdk::SdkJournal::entries().size(), 0u);
}

}  // namespace
