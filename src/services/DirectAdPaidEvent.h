#pragma once
#include <string>

#include "engine/core/Event.h"

// What the direct ad formats earn: raised once for every paid event of the mobile ads SDK's
// interstitial, rewarded and app-open ads, for the ad-revenue report to pick up.
class DirectAdPaidEvent {
  public:
    struct Record {
        std::string source;    // the component that showed the ad: "AdmobAdController", "AppOpenAdManager"
        std::string adUnitId;  // in full: for reports, never for the log
        std::string format;    // the AdType name: "INTERSTITIAL_ADMOB", "REWARD_ADMOB", "OPEN_AD"
        long long valueMicros = 0;
        std::string currency;
        std::string precision;  // "UNKNOWN", "ESTIMATED", "PUBLISHER_PROVIDED", "PRECISE"
        std::string network;
        std::string responseId;
    };

    static inline engine::Event<const Record&> adPaid;
};
