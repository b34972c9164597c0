/*
 * Plays the second analytics service: its event methods build parameters and meet in send(), which
 * records them through AnalyticsSent or throws the configured failure. Initialisation and
 * remote-configuration notices instead arrive later through SdkDelivery, guarded by life_, so
 * reset() silences those still pending. Remote values live in the profile, where reads look them
 * up directly and a push replaces them. Events do not wait for initialisation to finish.
 */
#include "sdk/analytics/SecondAnalyticsSdk.h"

#include <stdexcept>

#include "engine/core/ProcessState.h"
#include "sdk/analytics/AnalyticsSent.h"
#include "sdk/common/SdkDelivery.h"
#include "sdk/common/SdkJournal.h"

namespace sdk {

namespace {

constexpr const char* kSdk = SecondAnalyticsSdk::kJournalName;

std::unique_ptr<SecondAnalyticsSdk>& slot() {
    static std::unique_ptr<SecondAnalyticsSdk> sdk;
    return sdk;
}

const char* adTypeName(SecondAnalyticsSdk::AdType type) {
    switch (type) {
        case SecondAnalyticsSdk::AdType::Interstitial: return "Interstitial";
        case SecondAnalyticsSdk::AdType::Reward: return "Reward";
        case SecondAnalyticsSdk::AdType::Banner: return "Banner";
    }
    return "";
}

const char* statusName(SecondAnalyticsSdk::ProgressionStatus status) {
    switch (status) {
        case SecondAnalyticsSdk::ProgressionStatus::Started: return "Started";
        case SecondAnalyticsSdk::ProgressionStatus::Completed: return "Completed";
        case SecondAnalyticsSdk::ProgressionStatus::Failed: return "Failed";
        case SecondAnalyticsSdk::ProgressionStatus::Ended: return "Ended";
    }
    return "";
}

}  // namespace

SecondAnalyticsSdk& SecondAnalyticsSdk::get() {
    if (!slot()) slot().reset(new SecondAnalyticsSdk());
    return *slot();
}

void SecondAnalyticsSdk::reset() { slot().reset(); }

namespace {
const engine::ProcessState::Registration kProcessState("sdk::SecondAnalyticsSdk", &sdk::SecondAnalyticsSdk::reset);
}  // namespace

void SecondAnalyticsSdk::initialize() {
    SdkJournal::call(kSdk, "Initialize", {{"attempt", ++initializeCalls_}});
    // The count was raised in the journal call above, so 1 means the first call. When the profile
    // does not initialise, later calls cannot start it either and isInitialized() stays false.
    if (initializeCalls_ > 1 || !profile_.initialises) return;
    // Capturing this depends on life_ being a member: it expires with the object, and the delivery
    // then skips the callback.
    SdkDelivery::later(profile_.initSeconds, life_, [this] {
        initialized_ = true;
        SdkJournal::callback(kSdk, "Initialized");
    });
}

void SecondAnalyticsSdk::setConsent(bool granted) {
    consent_ = granted;
    SdkJournal::call(kSdk, "SetConsent", {{"value", granted}});
}

void SecondAnalyticsSdk::send(const std::string& call, const std::string& name, const AnalyticsParameters& parameters) {
    if (!failEvents_.empty()) throw std::runtime_error(failEvents_);
    AnalyticsSent::event(kSdk, call, name, parameters);
}

void SecondAnalyticsSdk::newCustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
    send("NewCustomEvent", name, parameters);
}

void SecondAnalyticsSdk::trackAdRevenue(AdType type, const std::string& provider, const std::string& adUnitName,
                                        double revenue) {
    // Shares the call name TrackAdEvent with trackAd; the event name tells them apart,
    // "ad_revenue" here and "ad" there.
    send("TrackAdEvent", "ad_revenue",
         {{"type", adTypeName(type)}, {"provider", provider}, {"ad_unit", adUnitName}, {"revenue", revenue}});
}

void SecondAnalyticsSdk::trackAd(AdType type, const std::string& location, const std::string& adId,
                                 const std::string& provider) {
    AnalyticsParameters parameters{{"type", adTypeName(type)}, {"location", location}};
    if (!adId.empty()) parameters.push_back({"ad_id", adId});
    if (!provider.empty()) parameters.push_back({"provider", provider});
    send("TrackAdEvent", "ad", parameters);
}

void SecondAnalyticsSdk::progression(ProgressionStatus status, const std::string& environment,
                                     const std::string& stage) {
    send("NewProgressionEvent", "progression",
         {{"status", statusName(status)}, {"environment", environment}, {"stage", stage}});
}

void SecondAnalyticsSdk::loadRemoteConfig() {
    SdkJournal::call(kSdk, "LoadRemoteConfig");
    notifyUpdated(profile_.remoteConfigSeconds);
}

void SecondAnalyticsSdk::notifyUpdated(double afterSeconds) {
    // The key count and the listener are read at delivery, not when scheduled. Two pushes of 2 and
    // then 5 keys before the first notice give two notices that both report 5.
    SdkDelivery::later(afterSeconds, life_, [this] {
        SdkJournal::callback(kSdk, "RemoteConfigUpdated", {{"keys", static_cast<int>(profile_.remoteValues.size())}});
        if (updated_) updated_();
    });
}

std::optional<std::string> SecondAnalyticsSdk::remoteConfigValue(const std::string& key, const std::string& fallback) {
    // A key held with an empty text still counts as found, unlike an absent key.
    const auto it = profile_.remoteValues.find(key);
    const std::optional<std::string> value =
        it == profile_.remoteValues.end() ? std::nullopt : std::optional<std::string>(it->second);
    SdkJournal::call(kSdk, "RetrieveRemoteConfigValue",
                     {{"key", key}, {"fallback", fallback}, {"found", value.has_value()}});
    return value;
}

void SecondAnalyticsSdk::serveRemoteValues(std::map<std::string, std::string> values) {
    // Swaps the whole map, so keys not in the new one are gone. Reads see the new values at once,
    // while the notice still comes through the dispatcher despite the zero wait.
    profile_.remoteValues = std::move(values);
    notifyUpdated(0.0);
}

}  // namespace sdk
