/*
 * Compares the mediation part of the shipped SDK profile with the defaults built into the code,
 * field by field, so a default changed on one side only fails here. It also checks that parsing
 * refuses a negative duration.
 */
#include "sdk/common/SdkProfile.h"

#include <gtest/gtest.h>

#include "engine/data/AssetError.h"

namespace {

// docs/sdk-profile.md documents the default profile by these values; the code defaults must agree.
TEST(SdkProfile, TheShippedMediationProfileIsTheCodeDefault) {
    const sdk::MediationProfile shipped = sdk::SdkProfile::load(sdk::SdkProfile::defaultFile()).mediation;
    const sdk::MediationProfile code;
    EXPECT_EQ(shipped.version, code.version);
    EXPECT_EQ(shipped.initSucceeds, code.initSucceeds);
    EXPECT_EQ(shipped.initSeconds, code.initSeconds);
    // Interstitial and rewarded ads are described by the same fields, so each shipped format is
    // paired with its code default and one loop compares both.
    for (auto [a, b] :
         {std::pair{shipped.interstitial, code.interstitial}, std::pair{shipped.rewarded, code.rewarded}}) {
        EXPECT_EQ(a.fill, b.fill);
        EXPECT_EQ(a.loadSeconds, b.loadSeconds);
        EXPECT_EQ(a.showFails, b.showFails);
        EXPECT_EQ(a.adSeconds, b.adSeconds);
        EXPECT_EQ(a.closeAfterSeconds, b.closeAfterSeconds);
    }
    EXPECT_EQ(shipped.rewardedRetrySeconds, code.rewardedRetrySeconds);
    EXPECT_EQ(shipped.rewardAfterClose, code.rewardAfterClose);
    EXPECT_EQ(shipped.impressionRevenue, code.impressionRevenue);
}

TEST(SdkProfile, AnOutOfRangeValueIsRefused) {
    // A duration of -1 must throw, not be clamped to zero or replaced by the default.
    EXPECT_THROW(sdk::SdkProfile::parse(R"({"mediation": {"rewarded": {"adSeconds": -1}}})", "p.json"),
                 engine::AssetError);
}

}  // namespace
