#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace sdk {

// Plain records the mobile ads stand-in hands to its listeners.

// The request a load carries. A player who declined personalised ads still gets ads: the request
// then asks for non-personalised ones.
struct AdRequest {
    bool nonPersonalizedAds = false;
};

struct AdError {
    int code = 0;
    std::string message;
};

// How sure the SDK is of a paid value.
enum class AdValuePrecision { Unknown, Estimated, PublisherProvided, Precise };
const char* adValuePrecisionName(AdValuePrecision precision);

// What one impression earned, in millionths of the currency.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode = "USD";
    AdValuePrecision precision = AdValuePrecision::Estimated;
};

// Where a served ad came from. Carries the ad-unit id, so it may be journaled but is logged only
// through toText(), which masks it.
struct ResponseInfo {
    std::string responseId;
    std::string adUnitId;
    std::string network = "standin";                      // the mediation adapter class that served it
    std::string adSourceInstanceName = "standin-direct";  // the loaded adapter's ad source
    std::string toText() const;
};

struct Reward {
    std::string type = "coins";
    double amount = 1.0;
};

// One adapter's answer to the SDK's initialisation.
struct AdapterStatus {
    bool ready = false;
    std::string description;
    int latencyMillis = 0;
};

struct InitializationStatus {
    std::map<std::string, AdapterStatus> adapters;
};

// The app as the SDK's app-state notifier sees it.
enum class AppState { Background, Foreground };
const char* appStateName(AppState state);

}  // namespace sdk
