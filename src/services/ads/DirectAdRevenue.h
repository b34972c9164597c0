#pragma once
#include <string>

#include "sdk/ads/MobileAdsTypes.h"

// Hands a paid event of the mobile ads SDK's own formats to the analytics hub, when there is one.
// `kind` is the AdType name of the ad that earned it ("INTERSTITIAL_ADMOB", "OPEN_AD").
void reportDirectAdRevenue(const std::string& kind, const sdk::ResponseInfo& info, const sdk::AdValue& value);
