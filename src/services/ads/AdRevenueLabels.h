#pragma once

// The labels the revenue reports give the two ad paths, kept in one place so a build for a real
// deployment changes them here.
struct AdRevenueLabels {
    // The mediation path: "ad_platform" of the revenue events, and the provider of its
    // second-service ad events.
    static constexpr const char* kMediationPlatform = "mediation";
    // The attribution service's "mediation network" of each path.
    static constexpr const char* kMediationLayer = "mediation";
    static constexpr const char* kMobileAdsLayer = "mobile_ads";
    // The mobile-ads path's provider and ad-unit name in the second service's ad events.
    static constexpr const char* kMobileAdsProvider = "mobile_ads";
    static constexpr const char* kMobileAdsAdUnit = "mobile_ads";
};
