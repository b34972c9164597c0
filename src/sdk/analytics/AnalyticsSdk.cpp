/*
 * Holds one lazily built analytics instance and records what the game tells it, answering the
 * dependency check from a configured profile. Calls go to the journal, and events go through
 * AnalyticsSent, which adds the trace line. The check's answer comes later through SdkDelivery,
 * tied to the instance's life_ token, so a reset drops answers still waiting.
 */
#include "sdk/analytics/AnalyticsSdk.h"

#include <stdexcept>

#include "engine/core/ProcessState.h"
#include "sdk/analytics/AnalyticsSent.h"
#include "sdk/common/SdkDelivery.h"
#include "sdk/common/SdkJournal.h"

namespace sdk {

namespace {

constexpr const char* kSdk = AnalyticsSdk::kJournalName;

std::unique_ptr<AnalyticsSdk>& slot() {
    static std::unique_ptr<AnalyticsSdk> sdk;
    return sdk;
}

const char* consentName(AnalyticsSdk::ConsentType type) {
    switch (type) {
        case AnalyticsSdk::ConsentType::AdUserData: return "ad_user_data";
        case AnalyticsSdk::ConsentType::AnalyticsStorage: return "analytics_storage";
        case AnalyticsSdk::ConsentType::AdPersonalization: return "ad_personalization";
        case AnalyticsSdk::ConsentType::AdStorage: return "ad_storage";
    }
    return "";
}

}  // namespace

AnalyticsSdk& AnalyticsSdk::get() {
    if (!slot()) slot().reset(new AnalyticsSdk());
    return *slot();
}

void AnalyticsSdk::reset() { slot().reset(); }

namespace {
const engine::ProcessState::Registration kProcessState("sdk::AnalyticsSdk", &sdk::AnalyticsSdk::reset);
}  // namespace

void AnalyticsSdk::setConsent(const std::vector<std::pair<ConsentType, bool>>& consent) {
    // Replaces the whole earlier list; a type left out now is no longer in consent().
    consent_ = consent;
    std::vector<engine::TraceField> fields;
    for (const auto& [type, granted] : consent) fields.emplace_back(consentName(type), granted ? "granted" : "denied");
    SdkJournal::call(kSdk, "SetConsent", std::move(fields));
}

void AnalyticsSdk::checkAndFixDependencies(std::function<void(DependencyStatus)> answer) {
    const int attempt = ++checks_;
    // Counted and journaled before the throw, so a failing check still uses up an attempt and a
    // retry can get further.
    SdkJournal::call(kSdk, "CheckAndFixDependencies", {{"attempt", attempt}});
    if (attempt <= profile_.throwingChecks)
        throw std::runtime_error("the dependency check failed at the call (SDK profile)");
    // Throwing attempts come first, then unavailable ones, so the two counts add up: with
    // throwingChecks 1 and unavailableChecks 2, attempt 1 throws, 2 and 3 answer Unavailable, and
    // 4 answers Available.
    const DependencyStatus status = attempt <= profile_.unavailableChecks + profile_.throwingChecks
                                        ? DependencyStatus::Unavailable
                                        : DependencyStatus::Available;
    SdkDelivery::later(profile_.checkSeconds, life_, [status, answer = std::move(answer)] {
        SdkJournal::callback(kSdk, "DependenciesChecked",
                             {{"status", status == DependencyStatus::Available ? "Available" : "Unavailable"}});
        answer(status);
    });
}

void AnalyticsSdk::createDefaultApp() { SdkJournal::call(kSdk, "DefaultInstance"); }

void AnalyticsSdk::setCrashCollectionEnabled(bool on) {
    crashCollection_ = on;
    SdkJournal::call(kSdk, "SetCrashCollectionEnabled", {{"value", on}});
}

void AnalyticsSdk::logEvent(const std::string& name, const AnalyticsParameters& parameters) {
    // Throws before recording, so a failed event leaves neither a journal entry nor a trace line.
    if (!failEvents_.empty()) throw std::runtime_error(failEvents_);
    AnalyticsSent::event(kSdk, "LogEvent", name, parameters);
}

}  // namespace sdk
