#pragma once
#include <string>
#include <vector>

namespace sdk {

// Plain records of the consent stand-in.

// Where the consent SDK places the device; a debug setting may pretend another place.
enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2, RegulatedUsState = 3, Other = 4 };
const char* debugGeographyName(DebugGeography geography);

// UNKNOWN before any update, REQUIRED while the form still has to be answered, NOT_REQUIRED where
// nobody has to be asked, OBTAINED once the player answered (either way).
enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
const char* consentStatusName(ConsentStatus status);

struct ConsentDebugSettings {
    DebugGeography geography = DebugGeography::Disabled;
    // The debug geography is honoured only on these devices; empty: on none.
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings debugSettings;
};

struct FormError {
    int errorCode = 0;
    std::string message;
};

}  // namespace sdk
