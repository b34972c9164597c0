#pragma once
#include <string>
#include <variant>
#include <vector>

namespace sdk {

// One parameter of an analytics event: a text or a number. Events keep their parameters in the
// order they were given, which is the order they are journaled in.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

// The parameters as one JSON object text, in their order: {"win":"4"}, {"value":0.012,…}.
std::string parametersJson(const AnalyticsParameters& parameters);

}  // namespace sdk
