/*
 * Starts the second analytics service and moves data both ways: ad revenue out to it, remote
 * values in from it. Waking initialises the library and begins a setup step that repeats itself
 * until the library is ready, then loads the remote configuration and turns the service's update
 * reports into `remoteConfigByteBrewFetchedComplete`. That static event leads to the update of
 * `AdConstants::adDelay`. The typed getters share `remoteText`, so they fall back to the caller's
 * default in the same cases; the number and boolean ones do so for unreadable text too.
 */
#include "services/analytics/TavixByteBrewAnalyticsManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/NamedOps.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "sdk/analytics/SecondAnalyticsSdk.h"
#include "services/ads/AdConstants.h"
#include "services/common/AsciiLower.h"
#include "services/common/DecimalText.h"

namespace {

using engine::Log;
using sdk::SecondAnalyticsSdk;

SecondAnalyticsSdk& service() { return SecondAnalyticsSdk::get(); }

// The remote value's text, or none (logged) while the library is not ready or for an unknown key.
std::optional<std::string> remoteText(const std::string& key, const std::string& fallback) {
    if (!service().isInitialized()) {
        Log::info("Second analytics service is not initialised yet; " + key + " reads its default");
        return std::nullopt;
    }
    std::optional<std::string> text = service().remoteConfigValue(key, fallback);
    if (!text) Log::info("Remote config key not found: " + key);
    return text;
}

}  // namespace

const engine::OpTable* TavixByteBrewAnalyticsManager::operations() const {
    // The text "setupRemoteConfig" is also what the retry passes to `invoke`, so the two must be
    // renamed together.
    static const engine::OpTable table = engine::OpTable::of<TavixByteBrewAnalyticsManager>({
        {"setupRemoteConfig", &TavixByteBrewAnalyticsManager::setupRemoteConfig},
        {"updatePluginTimeDelay", &TavixByteBrewAnalyticsManager::updatePluginTimeDelay},
    });
    return &table;
}

void TavixByteBrewAnalyticsManager::onWake() {
    instance = this;
    if (shouldUpdateTimeDelay) {
        // Subscribed before setup starts, so that an update reported during setup is already
        // heard.
        remoteConfigByteBrewFetchedComplete.add(this, &TavixByteBrewAnalyticsManager::updatePluginTimeDelay);
        subscribed_ = true;
    }
    service().initialize();
    setupRemoteConfig();
}

void TavixByteBrewAnalyticsManager::onDestroy() {
    // Goes by what `onWake` did, not by `shouldUpdateTimeDelay`, which is public and may have
    // changed since.
    if (subscribed_)
        remoteConfigByteBrewFetchedComplete.remove(this, &TavixByteBrewAnalyticsManager::updatePluginTimeDelay);
    // A copy that woke later has taken `instance` over; destroying the older one must not clear
    // it.
    if (instance.get() == this) instance.reset();
}

void TavixByteBrewAnalyticsManager::setupRemoteConfig() {
    if (!service().isInitialized()) {
        // Each failed check books the next one, so this goes on every 5 s until the library is
        // ready.
        invoke("setupRemoteConfig", kSetupRetrySeconds);
        return;
    }
    service().loadRemoteConfig();
    // The callback captures no manager and raises the static event, so it stays valid after this
    // component is destroyed.
    service().onRemoteConfigUpdated([] { remoteConfigByteBrewFetchedComplete.raise(); });
}

void TavixByteBrewAnalyticsManager::updatePluginTimeDelay() {
    // Checked here as well as in `onWake`, because the operation table lets this run by name
    // without the subscription.
    if (!shouldUpdateTimeDelay || timeDelayKey.empty()) return;
    const int served = getRemoteConfigValue(timeDelayKey, kDefaultTimeDelay);
    // With the range 1 to 600, a served 0 becomes 1 and 900 becomes 600, each with a warning. A
    // missing or unreadable value arrives as the default 10 and replaces whatever spacing was set
    // before.
    AdConstants::adDelay = std::clamp(served, kMinTimeDelay, kMaxTimeDelay);
    if (AdConstants::adDelay != served)
        Log::warning("Remote interstitial spacing " + std::to_string(served) + " s is out of range; using " +
                     std::to_string(AdConstants::adDelay) + " s");
    runtime().emit("updatePluginTimeDelay", {{"served", served}, {"adDelay", AdConstants::adDelay}});
}

int TavixByteBrewAnalyticsManager::getRemoteConfigValue(const std::string& key, int deafultValue) const {
    const auto text = remoteText(key, std::to_string(deafultValue));
    if (!text) return deafultValue;
    // Whole numbers only: "12.5" gives none here, so the default is returned, not 12.
    if (auto i = DecimalText::parseInt(*text)) return *i;
    return deafultValue;
}

bool TavixByteBrewAnalyticsManager::getRemoteConfigValue(const std::string& key, bool deafultValue) const {
    const auto text = remoteText(key, deafultValue ? "True" : "False");
    if (!text) return deafultValue;
    const std::string lower = asciiLower(*text);
    if (lower == "true") return true;
    if (lower == "false") return false;
    Log::warning("Remote config " + key + " is not a boolean (\"" + *text + "\"); reading its default");
    return deafultValue;
}

float TavixByteBrewAnalyticsManager::getRemoteConfigValue(const std::string& key, float deafultValue) const {
    // The float is written at double precision, 0.1f as 0.10000000149011612, so the cast after
    // parsing gives back the same float.
    const auto text = remoteText(key, DecimalText::format(deafultValue));
    if (!text) return deafultValue;
    if (auto d = DecimalText::parse(*text)) return static_cast<float>(*d);
    return deafultValue;
}

std::string TavixByteBrewAnalyticsManager::getRemoteConfigValue(const std::string& key,
                                                                const std::string& deafultValue) const {
    // An empty text held by the service is returned as it is; the default replaces only a missing
    // one.
    return remoteText(key, deafultValue).value_or(deafultValue);
}

// Revenue goes to the service whether or not it has reported itself initialised yet: it takes
// events from its first call and sends them once ready, and an impression lost here is money the
// reports never see. Only the manager's own events (days, foreground) wait for the library.
void TavixByteBrewAnalyticsManager::RewardPaidAdImpression(const std::string& provider, const std::string& adapterName,
                                                           double revenue) {
    service().trackAdRevenue(SecondAnalyticsSdk::AdType::Reward, provider, adapterName, revenue);
}

void TavixByteBrewAnalyticsManager::InterstitialPaidAdImpression(const std::string& provider,
                                                                 const std::string& adapterName, double revenue) {
    service().trackAdRevenue(SecondAnalyticsSdk::AdType::Interstitial, provider, adapterName, revenue);
}

void TavixByteBrewAnalyticsManager::resetProcessState() {
    instance.reset();
    remoteConfigByteBrewFetchedComplete.clear();
}

namespace {
const engine::ProcessState::Registration kProcessState("TavixByteBrewAnalyticsManager",
                                                       &TavixByteBrewAnalyticsManager::resetProcessState);
}  // namespace
