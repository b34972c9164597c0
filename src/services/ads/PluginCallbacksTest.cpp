#include "services/ads/PluginCallbacksTest.h"

#include <exception>

#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "services/ads/AdConstants.h"
#include "services/ads/PluginCallBackManager.h"
#include "services/engagement/NativeAndroidRateDialogListener.h"
#include "services/remoteconfig/RemoteNumber.h"

namespace {
const engine::ProcessState::Registration kProcessState("PluginCallbacksTest",
                                                       [] { PluginCallbacksTest::instance = nullptr; });
}  // namespace

using engine::Log;

PluginCallbacksTest* PluginCallbacksTest::Instance() {
    if (!instance)
        Log::error("PluginCallbacksTest instance is null. Make sure the instance is initialized before accessing it.");
    return instance.get();
}

void PluginCallbacksTest::onWake() {
    if (instance && instance.get() != this) {
        runtime().destroy(entity());
        return;
    }
    instance = this;
    runtime().markPersistent(entity());
}

void PluginCallbacksTest::onEnable() {
    subscriptions().add(AdController::gaveRewardMethod, this, &PluginCallbacksTest::GaveReward);
    subscriptions().add(AdController::noRewardedVideoMethod, this, &PluginCallbacksTest::NoRewardedVideo);
    subscriptions().add(AdController::cancelRewardedAdMethod, this, &PluginCallbacksTest::CancelReward);
    subscriptions().add(AdController::reviewDialogMethod, this, &PluginCallbacksTest::ShowRateDialog);
    subscriptions().add(AdController::onFirebaseRemoteConfigSuccess, this, &PluginCallbacksTest::OnRemoteValues);
}

void PluginCallbacksTest::GaveReward() { Log::info("========== Earned Reward ================="); }
void PluginCallbacksTest::NoRewardedVideo() { Log::info("========== No Rewards ================="); }
void PluginCallbacksTest::CancelReward() { Log::info("========== Cancel Reward ================="); }

void PluginCallbacksTest::ShowRateDialog() {
    if (!AdConstants::shouldDisplayRateMenu()) return;
    Log::info("Rate event called");
    // The game has one dialog, laid out for its portrait screen; the reward hub may have opened
    // it for the same request already.
    if (!NativeAndroidRateDialogListener::open()) {
        if (const engine::Prefab dialog = runtime().resources().load(PluginCallBackManager::kRateDialogTemplate))
            dialog.instantiate(runtime());
    }
    if (AdController* ads = AdController::instance.get()) ads->DestroyBannerAd(BannerAdTypes::Mrec);
}

// A remote key is read when it lies inside the wanted key (the wanted "Ad_delay_ios" reads the key
// "Ad_delay"); so with no wanted key only an empty remote key could match.
void PluginCallbacksTest::OnRemoteValues(const AdController::RemoteValues& values) {
    Log::info("Remote data arrived");
    for (const auto& [key, value] : values) {
        if (dummyRemoteKey.find(key) == std::string::npos) continue;
        try {
            // A served 1e300 or nan must not reach a plain cast to int: saturate, or keep the value.
            dummyDefaultRemoteValue = RemoteNumber::toInt(std::stod(value), dummyDefaultRemoteValue);
        } catch (const std::exception&) {
            // A bad value ends the walk: the ones after it are not trusted either.
            Log::error("Error Occur: the remote value of " + key + " is not a number: '" + value + "'");
            return;
        }
    }
}
