/*
 * Loads, shows and replaces the app-open ad. LoadAOA asks for the current tier and onLoaded either
 * stores the ad or moves on to the next tier; ShowAdIfAvailable attaches the handlers and shows a
 * fresh ad, or starts a load when there is none. Closing or failing to show releases the ad and
 * loads the next one. The flags loading_ and isShowingAd keep loads and shows from overlapping.
 */
#include "services/ads/AppOpenAdManager.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "sdk/ads/MediationTypes.h"
#include "sdk/ads/MobileAppOpenAd.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdsIds.h"
#include "services/ads/DirectAdRevenue.h"
#include "services/analytics/TavixAnalysisManager.h"

namespace {

using engine::Log;

std::unique_ptr<AppOpenAdManager>& slot() {
    static std::unique_ptr<AppOpenAdManager> manager;
    return manager;
}

engine::WallClock& wallClock() { return engine::Runtime::current().app().clock(); }

// A tier other than 2 or 3 falls back to the first unit.
std::string adUnitFor(int tier) {
    if (tier == 2) return AdsIds::AppOpenAdTier2();
    if (tier == 3) return AdsIds::AppOpenAdTier3();
    return AdsIds::AppOpenAdTier1();
}

}  // namespace

AppOpenAdManager::AppOpenAdManager() = default;
AppOpenAdManager::~AppOpenAdManager() {
    if (ad_) ad_->Destroy();
}

AppOpenAdManager& AppOpenAdManager::Instance() {
    if (!slot()) slot() = std::make_unique<AppOpenAdManager>();
    return *slot();
}

void AppOpenAdManager::resetProcessState() {
    // Destroying the manager also ends its life_ token, so a load still under way finds it expired
    // and does not touch the old object.
    slot().reset();
    ConfigOpenApp = true;
    ConfigResumeApp = true;
}

namespace {
const engine::ProcessState::Registration kProcessState("AppOpenAdManager", &AppOpenAdManager::resetProcessState);
}  // namespace

bool AppOpenAdManager::IsAdAvailable() const {
    // The limit is exclusive: at 14,340 seconds the ad is 3.98 hours old and still usable, at
    // 14,400 it is exactly 4.0 and no longer is.
    return ad_ && engine::WallClock::secondsBetween(loadTime, wallClock().utcNow()) / 3600.0 < kFreshHours;
}

void AppOpenAdManager::LoadAOA() {
    if (!AdConstants::mayRequestAds()) {
        Log::info("No consent answer yet: no app-open ad is loaded");
        return;
    }
    // One load at a time: a second trigger while the waterfall runs would only race it.
    if (loading_) return;
    loading_ = true;
    // Copied so that a failure is logged against the tier that was asked for, whatever tierIndex
    // holds by then.
    const int tier = tierIndex;
    // The callback captures a bare this; the weak pointer tells it whether the manager still
    // exists.
    std::weak_ptr<void> life = life_;
    sdk::MobileAppOpenAd::Load(adUnitFor(tier), AdConstants::adRequest(),
                               [this, life, tier](std::unique_ptr<sdk::MobileAppOpenAd> ad, const sdk::AdError* error) {
                                   if (!life.expired()) onLoaded(std::move(ad), error, tier);
                               });
}

void AppOpenAdManager::onLoaded(std::unique_ptr<sdk::MobileAppOpenAd> ad, const sdk::AdError* error, int tier) {
    // Cleared before anything else, because the retry below goes through LoadAOA, which returns at
    // once while a load is marked as running.
    loading_ = false;
    if (!ad || error) {
        Log::info("Failed to load AOA tier " + std::to_string(tier) + " - id: " + sdk::maskedId(adUnitFor(tier)) +
                  ". Reason: " + (error ? error->message : std::string("no ad")));
        // With all units failing, tierIndex goes 1, 2, 3 with a load for each; the third failure
        // makes it 4, so it returns to 1 and no further load starts.
        if (++tierIndex > 3) {
            tierIndex = 1;  // the waterfall rests until the next trigger
            return;
        }
        LoadAOA();
        return;
    }
    // The ad it replaces goes, so its handlers never answer again.
    if (ad_ && !isShowingAd) ad_->Destroy();
    if (!isShowingAd) ad_ = std::move(ad);
    tierIndex = 1;
    loadTime = wallClock().utcNow();
    // The flag is spent on the first ad that gets here with ConfigOpenApp on, even if the display
    // rule then refuses the show. With ConfigOpenApp off it stays set.
    if (showShowOpenAdOnOpen && ConfigOpenApp) {
        ShowAdIfAvailable();
        showShowOpenAdOnOpen = false;
    }
}

void AppOpenAdManager::ShowAdIfAvailable() {
    // When ads are not to be displayed nothing is loaded either.
    if (!AdConstants::shouldDisplayAds()) return;
    const bool available = IsAdAvailable();
    Log::info(std::string("App-open ad available: ") + (available ? "yes" : "no") +
              ", showing: " + (isShowingAd ? "yes" : "no"));
    if (available && !isShowingAd) {
        sdk::MobileAppOpenAd& a = *ad_;
        a.OnAdFullScreenContentOpened.add(this, [this] { onOpened(); });
        a.OnAdFullScreenContentClosed.add(this, [this] { onClosed(); });
        a.OnAdFullScreenContentFailed.add(this, [this](const sdk::AdError& e) { onShowFailed(e); });
        a.OnAdPaid.add(this, [this](const sdk::AdValue& v) { onPaid(v); });
        if (TavixAnalysisManager* hub = TavixAnalysisManager::Instance.get()) hub->AdAnalysis(AdType::OPEN_AD);
        engine::Runtime::current().emit("ShowAd", {{"type", "OPEN_AD"}});
        a.Show();
        return;
    }
    // Reached with no ad or a stale one; the stale ad stays stored until a new one replaces it. An
    // ad already on screen needs no load here, since its closing starts one.
    if (!available) LoadAOA();
}

void AppOpenAdManager::onOpened() {
    // The launcher's resume rule reads this and skips the return that follows the game's own ad.
    AdConstants::resumeFromAds = true;
    isShowingAd = true;
}

void AppOpenAdManager::onClosed() {
    AdConstants::resumeFromAds = false;
    ad_.reset();
    // Has to be false before the next load, since onLoaded keeps a new ad only when none is
    // showing.
    isShowingAd = false;
    LoadAOA();
}

void AppOpenAdManager::onShowFailed(const sdk::AdError& error) {
    AdConstants::resumeFromAds = false;
    Log::info("Failed to present the ad (reason: " + error.message + ")");
    // A failed ad is not tried again: it is dropped as if it had been shown, and a new one is
    // loaded.
    ad_.reset();
    isShowingAd = false;
    LoadAOA();
}

void AppOpenAdManager::onPaid(const sdk::AdValue& value) {
    // The response info belongs to the ad, so a paid event that arrives after its release is only
    // logged.
    if (ad_) reportDirectAdRevenue("OPEN_AD", ad_->GetResponseInfo(), value);
    Log::info("Received paid event. (currency: " + value.currencyCode +
              ", value: " + std::to_string(value.valueMicros));
}
