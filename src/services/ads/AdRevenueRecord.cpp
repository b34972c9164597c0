/*
 * Turns an ad value's precision into the word the analytics events carry; a value outside the four
 * cases gives an empty string.
 */
#include "services/ads/AdRevenueRecord.h"

const char* analyticsPrecisionName(sdk::AdValuePrecision precision) {
    switch (precision) {
        case sdk::AdValuePrecision::Unknown: return "Unknown";
        case sdk::AdValuePrecision::Estimated: return "Estimated";
        case sdk::AdValuePrecision::PublisherProvided: return "PublisherProvided";
        case sdk::AdValuePrecision::Precise: return "Precise";
    }
    return "";
}
