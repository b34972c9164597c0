/*
 * Turns parameters into compact JSON in their given order; a repeated name keeps its first place
 * with the last value.
 */
#include "sdk/analytics/AnalyticsParameters.h"

#include <nlohmann/json.hpp>

namespace sdk {

std::string parametersJson(const AnalyticsParameters& parameters) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& p : parameters) std::visit([&](const auto& v) { out[p.name] = v; }, p.value);
    return out.dump();
}

}  // namespace sdk
