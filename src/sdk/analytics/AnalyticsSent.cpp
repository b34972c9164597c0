/*
 * Serialises the parameters once, then records the event in the journal and, when a runtime is
 * current, as an analytics trace line. Extra fields follow the name and parameters in the journal
 * entry and are absent from the trace line.
 */
#include "sdk/analytics/AnalyticsSent.h"

#include "engine/core/Runtime.h"
#include "sdk/common/SdkJournal.h"

namespace sdk {

void AnalyticsSent::event(const std::string& service, const std::string& call, const std::string& name,
                          const AnalyticsParameters& parameters, std::vector<engine::TraceField> extra) {
    const std::string json = parametersJson(parameters);
    std::vector<engine::TraceField> fields{{"name", name}, {"parameters", json}};
    fields.insert(fields.end(), extra.begin(), extra.end());
    SdkJournal::call(service, call, std::move(fields));
    if (engine::Runtime::hasCurrent())
        engine::Runtime::current().emit("analytics", {{"service", service}, {"name", name}, {"parameters", json}});
}

}  // namespace sdk
