/*
 * Converts a double to int, testing NaN and both bounds first because casting an unrepresentable
 * value is undefined.
 */
#include "services/remoteconfig/RemoteNumber.h"

#include <cmath>
#include <cstdint>

int RemoteNumber::toInt(double value, int fallback) {
    if (std::isnan(value)) return fallback;
    if (value >= static_cast<double>(INT32_MAX)) return INT32_MAX;
    if (value <= static_cast<double>(INT32_MIN)) return INT32_MIN;
    return static_cast<int>(std::trunc(value));
}
