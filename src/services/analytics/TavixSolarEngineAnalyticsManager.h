#pragma once
#include <string>

#include "engine/core/Component.h"
#include "services/ads/AdRevenueRecord.h"

namespace sdk {
struct MediationImpressionData;
}

// Stands ready for an analytics service this game does not connect: it logs that it would
// initialise and never becomes initialised; its revenue reports do nothing.
class TavixSolarEngineAnalyticsManager : public engine::Component {
  public:
    static inline engine::Handle<TavixSolarEngineAnalyticsManager> instance;
    bool isSdkInitialized = false;

    void onWake() override;
    void InitSolarEngine();
    void PaidAdAnalytics(const sdk::MediationImpressionData*) {}
    void PaidAdAnalytics(const std::string&, const AdRevenueRecord&) {}

    const engine::OpTable* operations() const override;
};
