/*
 * Runs the start-up scene: gathers ad consent, starts the mobile ads SDK when ads are allowed,
 * then hands over to the next scene. Three paths race to that hand-over: the end of SDK
 * initialisation, the consent result and an optional timer; `hasCalledSceneShift_` lets the first
 * one win. SDK callbacks hold a handle, not `this`, because the component may be gone when they
 * arrive. Consent that comes after the hand-over is passed on through
 * `AdConstants::consentAnsweredLate`.
 */
#include "services/consent/GoogleAppTracking.h"

#include <exception>

#include "engine/core/NamedOps.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "sdk/ads/MediationSdk.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/consent/ConsentInformation.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdsIds.h"
#include "services/ads/AppOpenAdManager.h"

namespace {
const engine::ProcessState::Registration kProcessState("GoogleAppTracking",
                                                       &GpAppTrackingg::GoogleAppTracking::resetProcessState);
}  // namespace

namespace GpAppTrackingg {

using engine::Log;

#ifdef NDEBUG
const bool GoogleAppTracking::kDebugBuild = false;
#else
const bool GoogleAppTracking::kDebugBuild = true;
#endif

GoogleAppTracking::GoogleAppTracking() : TEST_DEVICE_IDS{kSimulatorDevice, AdsIds::TestDeviceId()} {}

const engine::OpTable* GoogleAppTracking::operations() const {
    static const engine::OpTable table = engine::OpTable::of<GoogleAppTracking>({
        {"switchToPluginScene", &GoogleAppTracking::switchToPluginScene},
    });
    return &table;
}

std::vector<std::string> GoogleAppTracking::testDevices() const {
    // Test devices are named only in debug builds or under a test profile; otherwise the list is
    // empty.
    if (kDebugBuild || sdk::ConsentInformation::get().profile().testProfile) return TEST_DEVICE_IDS;
    return {};
}

bool GoogleAppTracking::CanRequestAds() const { return sdk::ConsentInformation::get().CanRequestAds(); }

void GoogleAppTracking::onStart() {
    sdk::MobileAds& ads = sdk::MobileAds::get();
    ads.SetiOSAppPauseOnBackground(true);
    ads.SetRaiseAdEventsOnMainThread(true);
    // The settings go in before either path below can call `Initialize`.
    ads.SetRequestConfiguration({testDevices()});
    // A returning player who allowed ads need not wait for the consent round trip.
    if (CanRequestAds()) InitializeGoogleMobileAds();
    // Asked even when ads are already allowed, so the stored consent is refreshed on each start.
    InitializeGoogleMobileAdsConsent();
    // The fallback: without it, a consent form left open would hold the player in this scene.
    if (shouldAutoShift) invoke("switchToPluginScene", waitForSeconds);
}

void GoogleAppTracking::InitializeGoogleMobileAds() {
    // True for `started` as well as `done`. For a returning player `onStart` begins
    // initialisation; if consent is gathered before it ends, this second call moves on to the next
    // scene without waiting for the SDK.
    if (initialisation != Initialisation::none) {
        switchToPluginScene();
        return;
    }
    // Set before the call, so that a callback arriving inside `Initialize` has the last word.
    initialisation = Initialisation::started;
    Log::info("Initializing the mobile ads SDK");
    const engine::Handle<GoogleAppTracking> self = this;
    try {
        sdk::MobileAds::get().Initialize(
            [self](const sdk::InitializationStatus& status) { onInitialised(self, &status); });
    } catch (const std::exception& e) {
        Log::error(std::string("The mobile ads SDK refused to initialise: ") + e.what());
        // Takes the same path as a reported failure, so the player still reaches the next scene.
        onInitialised(self, nullptr);
    }
}

// Static, so the outcome is recorded even when the component is gone; only the scene change needs
// it alive.
void GoogleAppTracking::onInitialised(engine::Handle<GoogleAppTracking> self, const sdk::InitializationStatus* status) {
    if (status) {
        for (const auto& [name, adapter] : status->adapters)
            Log::info("Adapter " + name + " is " + (adapter.ready ? "Ready" : "NotReady"));
        Log::info("Mobile ads SDK initialisation complete");
        initialisation = Initialisation::done;
    } else {
        Log::error("Mobile ads SDK initialisation failed");
        // A later start-up asks again instead of taking the failure for a start.
        initialisation = Initialisation::none;
    }
    if (GoogleAppTracking* tracking = self.get()) tracking->switchToPluginScene();
}

void GoogleAppTracking::InitializeGoogleMobileAdsConsent() {
    const engine::Handle<GoogleAppTracking> self = this;
    GatherConsent([self](std::optional<std::string> error) {
        // The normal path needs a live component that has not handed over yet; in every other case
        // the answer counts as late.
        if (GoogleAppTracking* tracking = self.get(); tracking && !tracking->hasCalledSceneShift_)
            tracking->onConsentGathered(std::move(error));
        else
            onConsentAfterHandOver(std::move(error));
    });
}

void GoogleAppTracking::GatherConsent(ConsentGathered onComplete) {
    Log::info("Gathering consent");
    sdk::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = tagForUnderAgeOfConsent;
    parameters.debugSettings.geography = debugGeography;
    parameters.debugSettings.testDeviceHashedIds = testDevices();
    sdk::ConsentInformation& consent = sdk::ConsentInformation::get();
    consent.Update(
        parameters,
        [onComplete] {
            sdk::ConsentInformation& info = sdk::ConsentInformation::get();
            // Ads already allowed, so no form is loaded.
            if (info.CanRequestAds()) return onComplete(std::nullopt);
            // A null error means the form step ended without a failure, not that the player
            // agreed; `CanRequestAds` decides that later.
            info.LoadAndShowConsentFormIfRequired([onComplete](const sdk::FormError* error) {
                onComplete(error ? std::optional<std::string>(error->message) : std::nullopt);
            });
        },
        [onComplete](const sdk::FormError& error) { onComplete(error.message); });
}

void GoogleAppTracking::logGathered(const std::optional<std::string>& error) {
    if (error)
        Log::error("Failed to gather consent with error: " + *error);
    else
        Log::info(std::string("Consent status: ") +
                  sdk::consentStatusName(sdk::ConsentInformation::get().GetConsentStatus()));
}

// The fallback handed over while the form was open; the answer still counts in this run. The
// plugin scene's services are up by now and hear it; the mobile ads SDK is started there anyway.
void GoogleAppTracking::onConsentAfterHandOver(std::optional<std::string> error) {
    logGathered(error);
    const bool allowed = sdk::ConsentInformation::get().CanRequestAds();
    engine::Runtime::current().emit("consentAnsweredLate",
                                    {{"canRequestAds", allowed}, {"personalised", AdConstants::hasAdsConsent()}});
    // A late refusal is logged and emitted, but raises no event.
    if (allowed) AdConstants::consentAnsweredLate.raise();
}

void GoogleAppTracking::onConsentGathered(std::optional<std::string> error) {
    logGathered(error);
    // Decided by the stored permission, not by `error`: a failed update still leads to ads if they
    // were allowed earlier.
    if (CanRequestAds()) {
        runtime().emit("OnConsentSucess");
        OnConsentSucess.raise();
        InitializeGoogleMobileAds();
    } else {
        runtime().emit("OnConsentFail");
        OnConsentFail.raise();
        switchToPluginScene();
    }
}

void GoogleAppTracking::switchToPluginScene() {
    if (hasCalledSceneShift_) return;
    // Set before the work below, so a call made from within it returns at once.
    hasCalledSceneShift_ = true;
    if (shouldShowAOAOnCMP) {
        AppOpenAdManager& appOpen = AppOpenAdManager::Instance();
        // Set before `LoadAOA`, so the flag already holds when loading begins.
        appOpen.showShowOpenAdOnOpen = true;
        appOpen.LoadAOA();
    }
    // The player's stored answer, whatever the outcome here: nothing personalised without it.
    const bool consent = AdConstants::hasAdsConsent();
    sdk::MediationSdk& mediation = sdk::MediationSdk::get();
    mediation.setConsent(consent);
    // The inverse of consent: a player who agreed gets "false". Both values are set before the
    // next scene loads, so they are in place when its services wake.
    mediation.setMetaData("do_not_sell", consent ? "false" : "true");
    runtime().emit("switchToPluginScene", {{"consent", consent}});
    // Picks the scene by position, so the plugin scene has to come directly after this one in the
    // scene order.
    runtime().loadScene(runtime().activeSceneIndex() + 1);
}

}  // namespace GpAppTrackingg
