/*
 * Holds one success action while a rewarded ad runs and calls it once when the ad controller
 * reports the grant. Both public entries go through request, which replaces the pending state and
 * then asks the controller for the ad. The controller's event leads to OnRewardComplete, which
 * runs the action or drops it if its caller is gone. A scene load also drops it.
 */
#include "services/ads/RewardManager.h"

#include <string>

#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdController.h"

namespace {

using engine::Log;

// Who set the pending action and in which scene load: a reward that comes after that screen
// was disabled or its scene was replaced must not run it.
engine::Handle<engine::Component> pendingCaller;
// Tells "no caller was given" from "the caller has since been destroyed", since the handle is
// empty in both cases.
bool pendingHasCaller = false;

}  // namespace

void RewardManager::resetProcessState() {
    clearPending();
    Instance = nullptr;
}

namespace {
const engine::ProcessState::Registration kProcessState("RewardManager", &RewardManager::resetProcessState);
}  // namespace

void RewardManager::clearPending() {
    OnProcessSuccessful = nullptr;
    pendingCaller = nullptr;
    pendingHasCaller = false;
}

void RewardManager::onWake() {
    if (!Instance) {
        Instance = this;
        return;
    }
    if (Instance.get() != this) runtime().destroy(entity());
}

void RewardManager::onEnable() {
    subscriptions().add(AdController::gaveRewardMethod, this, &RewardManager::OnRewardComplete);
    subscriptions().add(AdController::noRewardedVideoMethod, this, &RewardManager::NoRewardedVideo);
    subscriptions().add(runtime().sceneLoaded, this, &RewardManager::onSceneLoaded);
}

void RewardManager::ShowRewardAd(Action OnSuccess, engine::Component* caller) {
    request(std::move(OnSuccess), caller, AdType::REWARDED);
}

void RewardManager::ShowRewardedInterstitial(Action OnSuccess, engine::Component* caller) {
    request(std::move(OnSuccess), caller, AdType::REWARDED_INTERSTITIAL_ADMOB);
}

void RewardManager::request(Action OnSuccess, engine::Component* caller, AdType type) {
    if (!AdConstants::isInternetReachable()) {
        Log::info("No Internet Available");
        return;
    }
    // A new request discards the previous action even when it then fails for want of an action or
    // a controller.
    clearPending();
    if (!OnSuccess) {
        Log::error("No method has beed subscribe");
        return;
    }
    AdController* ads = AdController::instance.get();
    if (!ads) {
        // Nothing would ever answer the request, so nothing is left waiting for it.
        Log::error("RewardManager: no ad controller to ask for " + std::string(adTypeName(type)));
        return;
    }
    // Stored before ShowAd, so that a reward granted inside that call already finds its action.
    OnProcessSuccessful = std::move(OnSuccess);
    pendingCaller = caller;
    pendingHasCaller = caller != nullptr;
    ads->ShowAd(type);
}

void RewardManager::OnRewardComplete() {
    if (!OnProcessSuccessful) {
        Log::error("No method has beed call to");
        return;
    }
    if (pendingHasCaller && (!pendingCaller || !pendingCaller->isActiveAndEnabled())) {
        Log::info("RewardManager: the screen that asked is gone; its reward action is dropped");
        clearPending();
        return;
    }
    Log::info("Reward has beed given to user -------------");
    // The action is moved out and the state cleared before the call, so an action that asks for
    // another ad does not have its new request wiped afterwards.
    Action action = std::move(OnProcessSuccessful);
    clearPending();
    action();
}

void RewardManager::NoRewardedVideo() {
    const std::string bar(59, '=');
    Log::info(bar + " No Rewards" + bar);
}

void RewardManager::onSceneLoaded(const std::string&, int) {
    if (OnProcessSuccessful) Log::info("RewardManager: the scene changed; the pending reward action is dropped");
    clearPending();
}
