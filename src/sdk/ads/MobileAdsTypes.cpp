/*
 * Gives the mobile ads records their text forms for the journal and the log.
 */
#include "sdk/ads/MobileAdsTypes.h"

#include "sdk/ads/MediationTypes.h"

namespace sdk {

const char* adValuePrecisionName(AdValuePrecision precision) {
    switch (precision) {
        case AdValuePrecision::Estimated: return "ESTIMATED";
        case AdValuePrecision::PublisherProvided: return "PUBLISHER_PROVIDED";
        case AdValuePrecision::Precise: return "PRECISE";
        case AdValuePrecision::Unknown: break;
    }
    // Also reached by a value outside the enumerators.
    return "UNKNOWN";
}

std::string ResponseInfo::toText() const {
    // Both ids are masked: "standin-response-1" becomes "stan" followed by 14 asterisks.
    return "response " + maskedId(responseId) + " for " + maskedId(adUnitId) + " via " + network;
}

const char* appStateName(AppState state) { return state == AppState::Background ? "Background" : "Foreground"; }

}  // namespace sdk
