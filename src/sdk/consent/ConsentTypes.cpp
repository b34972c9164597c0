/*
 * Maps the consent enumerations to fixed upper-case names, which the consent journal entries use.
 */
#include "sdk/consent/ConsentTypes.h"

namespace sdk {

const char* debugGeographyName(DebugGeography geography) {
    switch (geography) {
        case DebugGeography::Disabled: return "DISABLED";
        case DebugGeography::EEA: return "EEA";
        case DebugGeography::NotEEA: return "NOT_EEA";
        case DebugGeography::RegulatedUsState: return "REGULATED_US_STATE";
        case DebugGeography::Other: return "OTHER";
    }
    // Returned for a number cast to the enumeration that matches no enumerator, so callers get an
    // empty text and not a null pointer.
    return "";
}

const char* consentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "UNKNOWN";
        case ConsentStatus::Required: return "REQUIRED";
        case ConsentStatus::NotRequired: return "NOT_REQUIRED";
        case ConsentStatus::Obtained: return "OBTAINED";
    }
    return "";
}

}  // namespace sdk
