#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/analytics/AnalyticsParameters.h"

namespace sdk {

// One ad impression's revenue as the attribution service takes it.
struct AttributionAdRevenue {
    std::string mediationNetwork;     // which ad layer served it (a label of the two ad paths)
    std::string monetizationNetwork;  // the network that paid
    std::string currency;
    double revenue = 0.0;                                         // currency units
    std::vector<std::pair<std::string, std::string>> additional;  // "ad_unit", "ad_type"
};

// In-process stand-in of the attribution service: ad-revenue records and named events. Every
// call is journaled under "attribution" and is an `analytics` trace line; the record goes out
// as the event "ad_revenue" with its fields as parameters, additional ones last.
class AttributionSdk {
  public:
    static constexpr const char* kJournalName = "attribution";

    static AttributionSdk& get();
    static void reset();

    // The player's answer on personalised ads: without it the service may measure but not use the
    // device for advertising. Journaled as "SetConsent".
    void setConsent(bool granted);
    bool consent() const { return consent_; }

    void logAdRevenue(const AttributionAdRevenue& record);
    void trackEvent(const std::string& name, const AnalyticsParameters& parameters = {});

    // Tests: every later call throws with this message (empty: none does).
    void failCalls(std::string message) { failCalls_ = std::move(message); }

  private:
    AttributionSdk() = default;
    std::string failCalls_;
    bool consent_ = false;
};

}  // namespace sdk
