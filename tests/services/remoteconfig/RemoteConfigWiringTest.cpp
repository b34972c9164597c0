#include <gtest/gtest.h>

#include "sdk/remoteconfig/RemoteConfigSdk.h"
#include "sdk/remoteconfig/RemoteConfigValuesFile.h"
#include "services/ads/GenericVariables.h"
#include "services/analytics/TavixAnalysisManager.h"
#include "services/remoteconfig/FirebaseDataFetcher.h"
#include "support/ServicesWorld.h"

using testing_support::ServicesWorld;

namespace {

// The plugin scene as built: the hub fetches after its start-up, binds, relays through the ad
// controller to the store, and the store's filling hands the pacing record on.
TEST(RemoteConfigWiring, AServedPacingRecordReachesThePacingThroughThePluginScene) {
    ServicesWorld world({}, ServicesWorld::Start::launched);
    sdk::RemoteConfigProfile profile;
    profile.values = sdk::RemoteConfigValuesFile::parse(
        R"({"AdsSequence":{"Ad_Start_Level":4,"Ad_Level_Pass_Frequency":2,"Ad_Level_Fail_Frequency":3,"Ad_delay":20},
            "Android_Ads_Settings":{"banner":false}})",
        "test");
    sdk::RemoteConfigSdk::get().setProfile(profile);
    world.seconds(2.0);
    EXPECT_EQ(GenericVariables::Ad_Start_Level, 4);
    EXPECT_EQ(GenericVariables::Ad_delay, 20);
    EXPECT_EQ(world.runtime.settings().getString("remote.AdsSequence"),
              R"({"Ad_Start_Level":4,"Ad_Level_Pass_Frequency":2,"Ad_Level_Fail_Frequency":3,"Ad_delay":20})");
    EXPECT_TRUE(world.log.contains(
        "<color=green><b>Android Ads Settings Fetched Sucessfully Data: {\"banner\":false}</b></color>"));
    EXPECT_EQ(sdk::RemoteConfigSdk::get().fetches(), 1);
    // The push registration started with the analytics service.
    EXPECT_FALSE(sdk::SdkJournal::names("push").empty());
}

}  // namespace
