/*
 * Checks that the tracking value is stored as given and that 1 alone reads as shown: an unset
 * value, 2 and 0 do not.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "services/consent/GoogleAppTrackingConstants.h"

namespace {

TEST(GoogleAppTrackingConstants, OnlyAStoredOneCountsAsShown) {
    engine::Runtime runtime;
    EXPECT_FALSE(GoogleAppTrackingConstants::hasShownGpAppTrackiing());
    for (const int value : {2, 0, 1}) {
        GoogleAppTrackingConstants::setAppTracking(value);
        EXPECT_EQ(runtime.settings().getInt("GoogleAppTracking"), value);
        EXPECT_EQ(GoogleAppTrackingConstants::hasShownGpAppTrackiing(), value == 1);
    }
}

}  // namespace
