#pragma once
#include <string>
#include <vector>

#include "engine/platform/Trace.h"
#include "sdk/analytics/AnalyticsParameters.h"

namespace sdk {

// What every analytics stand-in does with an event it is given: a journal entry of the call
// (with the event's name and parameters, and any further fields of that call) and a trace line
// {"event":"analytics","service":…,"name":…,"parameters":"{…}"}, so a tester reads each event
// once in the order it would have gone out, whichever service it went to.
class AnalyticsSent {
  public:
    static void event(const std::string& service, const std::string& call, const std::string& name,
                      const AnalyticsParameters& parameters, std::vector<engine::TraceField> extra = {});
};

}  // namespace sdk
