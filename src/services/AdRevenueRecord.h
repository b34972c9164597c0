#pragma once
#include <cstdint>
#include <string>

// How exact an impression's value is, as the ad layer reports it. The names travel as analytics
// values.
enum class AdValuePrecision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
const char* adValuePrecisionName(AdValuePrecision precision);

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
    AdValuePrecision precision = AdValuePrecision::Unknown;
    // Mobile ads: the mediation adapter class name of the response. Mediation: the ad network.
    std::string network;
};
