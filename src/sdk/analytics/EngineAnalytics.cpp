/*
 * Passes custom events to AnalyticsSent under this service's journal name. The instance is built
 * on the first get() and again on the first one after reset(), so a reference must not be kept
 * across a reset.
 */
#include "sdk/analytics/EngineAnalytics.h"

#include "engine/core/ProcessState.h"
#include "sdk/analytics/AnalyticsSent.h"

namespace sdk {

namespace {
std::unique_ptr<EngineAnalytics>& slot() {
    static std::unique_ptr<EngineAnalytics> sdk;
    return sdk;
}
}  // namespace

EngineAnalytics& EngineAnalytics::get() {
    if (!slot()) slot().reset(new EngineAnalytics());
    return *slot();
}

void EngineAnalytics::reset() { slot().reset(); }

namespace {
const engine::ProcessState::Registration kProcessState("sdk::EngineAnalytics", &sdk::EngineAnalytics::reset);
}  // namespace

void EngineAnalytics::customEvent(const std::string& name, const AnalyticsParameters& parameters) {
    AnalyticsSent::event(kJournalName, "CustomEvent", name, parameters);
}

}  // namespace sdk
