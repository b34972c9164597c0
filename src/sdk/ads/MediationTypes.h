#pragma once
#include <string>

namespace sdk {

// Plain records the mediation stand-in hands to its listeners.

// Ids may be journaled, never logged in full.
inline std::string maskedId(const std::string& id) {
    return id.size() <= 4 ? std::string(id.size(), '*') : id.substr(0, 4) + std::string(id.size() - 4, '*');
}

struct MediationAdInfo {
    std::string adUnitId;
    std::string format;  // "interstitial", "rewarded_video"
    std::string network = "standin";
    // For the log: the ad-unit id masked.
    std::string toText() const { return format + " " + maskedId(adUnitId) + " via " + network; }
};

struct MediationError {
    int code = 0;
    std::string message;
};

// Why a load came back empty.
inline MediationError loadError(bool initialised) {
    return initialised ? MediationError{509, "No fill"} : MediationError{510, "the SDK is not initialised"};
}

// One impression's revenue record.
struct MediationImpressionData {
    std::string adUnitId;
    std::string format;
    std::string network = "standin";
    double revenue = 0.0;
    std::string currency = "USD";
};

}  // namespace sdk
