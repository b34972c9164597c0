/*
 * Brings the mobile ads SDK up from a routine begun in onStart: a short wait, the SDK switches,
 * then the initialise request. The SDK answers through a stored callback that leads to
 * onInitialised, which logs the state of each adapter, sets the switches again and raises the
 * ready event. An exception from the request is logged and ends the attempt.
 */
#include "services/ads/AdmobInitlizationManager.h"

#include <exception>

#include "engine/core/ProcessState.h"
#include "engine/platform/Log.h"
#include "sdk/ads/MobileAds.h"

namespace {
// The event is static and outlives the component, so its listeners have to be dropped separately
// on a reset.
const engine::ProcessState::Registration kProcessState("AdmobInitlizationManager", [] {
    AdmobInitlizationManager::admobSdkInitializationAddition.clear();
});
}  // namespace

void AdmobInitlizationManager::onStart() { startRoutine(startUp()); }

engine::Routine AdmobInitlizationManager::startUp() {
    // While the game is held at time scale 0 scaled time stands still: wait in real time then.
    if (runtime().time().timeScale != 0.0)
        co_await engine::waitSeconds(1.0);
    else
        co_await engine::waitRealSeconds(2.0);
    setSdkSwitches();
    try {
        InitializeGoogleMobileAds();
    } catch (const std::exception& e) {
        // Nothing is retried: the direct formats then load only when something asks for them.
        engine::Log::info(std::string("Mobile ads initialisation failed: ") + e.what());
    }
}

void AdmobInitlizationManager::setSdkSwitches() {
    sdk::MobileAds& ads = sdk::MobileAds::get();
    ads.SetiOSAppPauseOnBackground(true);
    ads.SetRaiseAdEventsOnMainThread(true);
}

void AdmobInitlizationManager::InitializeGoogleMobileAds() {
    // Built once and kept for later requests. It holds a handle instead of a bare this, so an
    // answer that comes after the component is gone is dropped.
    if (!completed_) {
        engine::Handle<AdmobInitlizationManager> self = this;
        completed_ = [self](const sdk::InitializationStatus& status) {
            if (AdmobInitlizationManager* manager = self.get()) manager->onInitialised(status);
        };
    }
    sdk::MobileAds::get().Initialize(completed_);
}

void AdmobInitlizationManager::onInitialised(const sdk::InitializationStatus& status) {
    std::string adapters;
    for (const auto& [name, adapter] : status.adapters)
        adapters += " " + name + (adapter.ready ? " ready" : " not ready (" + adapter.description + ")");
    engine::Log::info("Mobile ads initialisation complete:" + adapters);
    setSdkSwitches();
    admobSdkInitializationAddition.raise();
}
