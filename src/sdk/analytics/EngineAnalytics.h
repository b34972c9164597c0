#pragma once
#include <memory>
#include <string>

#include "sdk/analytics/AnalyticsParameters.h"

namespace sdk {

// In-process stand-in of the engine's own custom-event analytics (what the remote-configuration
// store reports its fetch progress to). Every event is journaled under "engineAnalytics" and is
// an `analytics` trace line.
class EngineAnalytics {
  public:
    static constexpr const char* kJournalName = "engineAnalytics";

    static EngineAnalytics& get();
    static void reset();

    void customEvent(const std::string& name, const AnalyticsParameters& parameters = {});

  private:
    EngineAnalytics() = default;
};

}  // namespace sdk
