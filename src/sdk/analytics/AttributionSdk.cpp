/*
 * Records ad revenue and named events for the attribution service through AnalyticsSent, using one
 * lazily built instance that reset() discards. Both event methods test the configured failure
 * message first, so a throwing call leaves no journal entry or trace line. Consent is stored and
 * journaled but does not change what either method sends.
 */
#include "sdk/analytics/AttributionSdk.h"

#include <stdexcept>

#include "engine/core/ProcessState.h"
#include "sdk/analytics/AnalyticsSent.h"
#include "sdk/common/SdkJournal.h"

namespace sdk {

namespace {

constexpr const char* kSdk = AttributionSdk::kJournalName;

std::unique_ptr<AttributionSdk>& slot() {
    static std::unique_ptr<AttributionSdk> sdk;
    return sdk;
}

}  // namespace

AttributionSdk& AttributionSdk::get() {
    if (!slot()) slot().reset(new AttributionSdk());
    return *slot();
}

void AttributionSdk::reset() { slot().reset(); }

namespace {
const engine::ProcessState::Registration kProcessState("sdk::AttributionSdk", &sdk::AttributionSdk::reset);
}  // namespace

void AttributionSdk::setConsent(bool granted) {
    consent_ = granted;
    SdkJournal::call(kSdk, "SetConsent", {{"value", granted}});
}

void AttributionSdk::logAdRevenue(const AttributionAdRevenue& record) {
    if (!failCalls_.empty()) throw std::runtime_error(failCalls_);
    AnalyticsParameters parameters{{"mediation_network", record.mediationNetwork},
                                   {"monetization_network", record.monetizationNetwork},
                                   {"currency", record.currency},
                                   {"revenue", record.revenue}};
    // Appended last so the fixed fields keep their places in the JSON. A key that repeats one of
    // them, say "currency", replaces that value in place rather than adding a second entry.
    for (const auto& [key, value] : record.additional) parameters.push_back({key, value});
    AnalyticsSent::event(kSdk, "LogAdRevenue", "ad_revenue", parameters);
}

void AttributionSdk::trackEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (!failCalls_.empty()) throw std::runtime_error(failCalls_);
    AnalyticsSent::event(kSdk, "TrackEvent", name, parameters);
}

}  // namespace sdk
