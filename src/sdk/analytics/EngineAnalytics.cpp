#include "sdk/analytics/EngineAnalytics.h"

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

void EngineAnalytics::customEvent(const std::string& name, const AnalyticsParameters& parameters) {
    AnalyticsSent::event(kJournalName, "CustomEvent", name, parameters);
}

}  // namespace sdk
