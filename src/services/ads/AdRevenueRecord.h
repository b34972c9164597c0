#pragma once
#include <cstdint>
#include <string>

#include "sdk/ads/MobileAdsTypes.h"

// How exact an impression's value is, in the words the analytics events use ("Precise").
const char* analyticsPrecisionName(sdk::AdValuePrecision precision);

// Which ad layer earned an impression's revenue.
enum class AdRevenueSource {
    MobileAds,  // the direct mobile ads formats (interstitial, rewarded video, app-open ads)
    Mediation,  // the mediation SDK
};

// One paid impression, as either ad path hands it to TavixAnalysisManager::PaidAdAnalytics.
struct AdRevenueRecord {
    AdRevenueSource source = AdRevenueSource::MobileAds;
    // Mobile ads: the loaded adapter's ad-source instance name. Mediation: the mediation ad-unit
    // name, "" when the record has none.
    std::string adUnit;
    // Mobile ads: the AdType name of the ad ("INTERSTITIAL_ADMOB", "REWARD_ADMOB", "OPEN_AD").
    // Mediation: the ad format.
    std::string format;
    std::string instanceName;      // mediation only
    std::int64_t valueMicros = 0;  // millionths of the currency unit
    std::string currency = "USD";
    sdk::AdValuePrecision precision = sdk::AdValuePrecision::Unknown;
    // Mobile ads: the mediation adapter class name of the response. Mediation: the ad network.
    std::string network;
};
