/*
 * Loads, shows and replaces one interstitial and one rewarded ad, and makes sure a reward request
 * gets an answer through AdController. Loads start after SDK start-up or a late consent answer,
 * and failed loads are retried with growing delays. A shown ad is used up, so its close or
 * show-failure handler drops it and schedules the next load. An interstitial can stand in for a
 * rewarded video: AdConstants::isShowingLPIntersititialReward marks such a request, and
 * interstitialForReward_ remembers it for the ad on screen. rewardedPending_ does the same for the
 * rewarded ad, so its earned, closed and failed events give one answer between them.
 */
#include "services/ads/AdmobAdController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NamedOps.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/ads/MobileInterstitialAd.h"
#include "sdk/ads/MobileRewardedAd.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdController.h"
#include "services/ads/AdmobInitlizationManager.h"
#include "services/ads/AdsIds.h"
#include "services/ads/DirectAdRevenue.h"
#include "services/analytics/TavixAnalysisManager.h"

namespace {
// Instance is static, so the process-state reset clears it to keep a pointer from an earlier run
// from surviving.
const engine::ProcessState::Registration kProcessState("AdmobAdController",
                                                       [] { AdmobAdController::Instance.reset(); });

using engine::Log;

// Doubles the delay with each attempt up to a ceiling: attempt 0 gives 1, attempt 1 gives 2,
// attempt 3 gives 8, and attempt 6 or later gives 64.
double backOff(int attempt) { return std::pow(2.0, std::min(6, attempt)); }

AdController* controller() { return AdController::instance.get(); }

}  // namespace

AdmobAdController::AdmobAdController() = default;
AdmobAdController::~AdmobAdController() = default;

const engine::OpTable* AdmobAdController::operations() const {
    // The delayed loads in this class are scheduled by these names as text, so a rename has to
    // change the invoke calls too; the compiler will not notice a mismatch.
    static const engine::OpTable table = engine::OpTable::of<AdmobAdController>({
        {"LoadAdmobInterstitialAd", &AdmobAdController::LoadAdmobInterstitialAd},
        {"LoadRewardedAd", &AdmobAdController::LoadRewardedAd},
    });
    return &table;
}

void AdmobAdController::onWake() {
    Instance = this;
    DirectAdFormats::setLive(this);
}

void AdmobAdController::onStart() {
    // Loading hangs on the SDK's start-up event because requests made before the SDK is up are not
    // wanted; onConsentAnsweredLate checks for the same condition.
    AdmobInitlizationManager::admobSdkInitializationAddition.add(this, &AdmobAdController::LoadAd);
    AdConstants::consentAnsweredLate.add(this, &AdmobAdController::onConsentAnsweredLate);
}

// The preloads that found no consent answer run again once it comes, if the SDK is up by then
// (otherwise its start-up runs them).
void AdmobAdController::onConsentAnsweredLate() {
    if (sdk::MobileAds::get().initialised()) LoadAd();
}

void AdmobAdController::onDestroy() {
    AdConstants::consentAnsweredLate.remove(this, &AdmobAdController::onConsentAnsweredLate);
    // Cleared only while it still points here, so a controller that has since taken over stays
    // registered.
    if (DirectAdFormats::live() == this) DirectAdFormats::setLive(nullptr);
    if (interstitial_) interstitial_->Destroy();
    if (rewarded_) rewarded_->Destroy();
}

std::string AdmobAdController::GetCurrentaAdmobInterstitialAdID() { return AdsIds::InterstitialAdUnitIdAdmob(); }
std::string AdmobAdController::GetCurrentRewardedAdID() { return AdsIds::RewardAdUnitIdAdmob(); }

// ---------------------------------------------------------------- request entries

bool AdmobAdController::showAd(AdType ad, bool shouldUseAdBreak) {
    // The result tells whether the request was taken on, not whether an ad appeared. Rewarded
    // requests return true even with nothing to show, because the controller is told separately;
    // false means no ad was shown and no answer is coming from here.
    const bool enabled = AdConstants::shouldDisplayAds();
    switch (ad) {
        case AdType::INTERSTITIAL_ADMOB:
            // A stand-in for a rewarded video is served even with ads off: the player asked for it.
            if (enabled || AdConstants::isShowingLPIntersititialReward)
                return showAdmobInterstitialAd(shouldUseAdBreak);
            break;
        case AdType::REWARD_ADMOB: return showRewardedAd();
        case AdType::REWARDED_INTERSTITIAL_ADMOB:
            // This format has no ad behind it, so the request is answered at once.
            // reportNoRewardedAd relies on this when it routes a failed rewarded request here.
            if (AdController* c = controller()) c->NoAdAvailable();
            Log::info("Ad not enable");
            return true;
        case AdType::OPEN_AD:
        case AdType::STATIC_ADMOB:
            if (enabled) {
                Log::info("Ad not enable");
                return false;
            }
            break;
        default: return false;
    }
    Log::info(std::string("Ads are off: cannot show ") + adTypeName(ad));
    return false;
}

void AdmobAdController::loadAd(AdType ad) {
    const bool enabled = AdConstants::shouldDisplayAds();
    switch (ad) {
        case AdType::INTERSTITIAL_ADMOB:
            if (!enabled) break;
            return LoadAdmobInterstitialAd();
        // Rewarded loads ignore the ads-off setting, matching showAd, which serves rewarded
        // requests regardless of it.
        case AdType::REWARD_ADMOB: return LoadRewardedAd();
        case AdType::REWARDED_INTERSTITIAL_ADMOB: Log::info("Ad not enable"); return;
        case AdType::OPEN_AD:
        case AdType::STATIC_ADMOB:
            if (!enabled) break;
            Log::info("Ad not enable");
            return;
        default: return;
    }
    Log::info(std::string("Ads are off: cannot load ") + adTypeName(ad));
}

void AdmobAdController::ShowBannerAd(BannerAdTypes type) {
    // Banners are not served by this class; the three banner methods just log the one type that
    // would belong to it.
    if (type == BannerAdTypes::BANNER_ADMOB && AdConstants::shouldDisplayAds())
        Log::error(std::string(bannerAdTypeName(type)) + " NO ENABLED");
}

void AdmobAdController::HideBannerAd(BannerAdTypes type) {
    if (type == BannerAdTypes::BANNER_ADMOB) Log::error(std::string(bannerAdTypeName(type)) + " NO ENABLED");
}

void AdmobAdController::DestroyBannerAd(BannerAdTypes type) {
    if (type == BannerAdTypes::BANNER_ADMOB) Log::error(std::string(bannerAdTypeName(type)) + " NO ENABLED");
}

bool AdmobAdController::isIntersitialAvaiable() const { return interstitial_ && interstitial_->CanShowAd(); }
bool AdmobAdController::isAdmobRWAdAvailable() const { return rewarded_ && rewarded_->CanShowAd(); }

// ---------------------------------------------------------------- loads

void AdmobAdController::LoadAd() {
    // The two loads are staggered, 2 and then 6, so they do not start together. Memory and consent
    // are checked when each load runs, not when it is scheduled.
    if (shouldLoadIntersititialOnInitilization) invoke("LoadAdmobInterstitialAd", 2.0);
    if (shouldLoadRewardOnInitilization) invoke("LoadRewardedAd", 6.0);
}

// The limit itself counts as low: a device reporting exactly lowMemoryLimit loads nothing.
bool AdmobAdController::lowOnMemory() const { return runtime().app().systemMemoryMB() <= lowMemoryLimit; }

// A device short of memory never loads, nor does one whose player has not answered the consent
// question yet (or is under the age of consent).
bool AdmobAdController::mayLoad(const char* format) const {
    // A refusal here schedules no retry. A missing consent answer is made good by
    // onConsentAnsweredLate; otherwise the next load request tries again.
    if (lowOnMemory()) {
        Log::info(std::string("Low memory device: no ") + format + " is loaded");
        return false;
    }
    if (!AdConstants::mayRequestAds()) {
        Log::info(std::string("No consent answer yet: no ") + format + " is loaded");
        return false;
    }
    return true;
}

void AdmobAdController::LoadAdmobInterstitialAd() {
    if (!mayLoad("direct interstitial")) return;
    if (!AdConstants::shouldDisplayAds()) {
        Log::info("Ads are off: no direct interstitial is loaded");
        return;
    }
    if (isLoadingAdmobInterstitialAd) {
        Log::info("A direct interstitial is already loading");
        return;
    }
    // The ad it replaces goes first, so its handlers can never answer for the new one.
    if (interstitial_) interstitial_->Destroy();
    interstitial_.reset();
    // Set before Load is called, so that an answer delivered during the call clears it. Set
    // afterwards, the flag would stay on and block later loads.
    isLoadingAdmobInterstitialAd = true;
    // The answer can arrive after this controller is gone, so the callback holds a handle and
    // looks it up instead of capturing this.
    engine::Handle<AdmobAdController> self = this;
    sdk::MobileInterstitialAd::Load(GetCurrentaAdmobInterstitialAdID(), AdConstants::adRequest(),
                                    [self](std::unique_ptr<sdk::MobileInterstitialAd> ad, const sdk::AdError* error) {
                                        if (AdmobAdController* c = self.get())
                                            c->onInterstitialLoaded(std::move(ad), error);
                                    });
}

void AdmobAdController::onInterstitialLoaded(std::unique_ptr<sdk::MobileInterstitialAd> ad, const sdk::AdError* error) {
    isLoadingAdmobInterstitialAd = false;
    // An error counts as a failure even if an ad came with it. The counter rises before the delay
    // is computed, so successive failures wait 2, 4, 8 and so on up to 64, and a successful load
    // starts the count over.
    if (!ad || error) {
        Log::info("Direct interstitial failed to load: " + (error ? error->message : std::string("no ad")));
        ++interstitialRetryAttempt;
        invoke("LoadAdmobInterstitialAd", backOff(interstitialRetryAttempt));
        return;
    }
    Log::info("Direct interstitial loaded: " + ad->GetResponseInfo().toText());
    interstitialRetryAttempt = 0;
    interstitial_ = std::move(ad);
    // Handlers are attached once interstitial_ owns the ad, since they work on that member rather
    // than on a parameter.
    sdk::MobileInterstitialAd& a = *interstitial_;
    a.OnAdPaid.add(this, &AdmobAdController::InterstitialPaid);
    a.OnAdImpressionRecorded.add(this, [] { Log::info("Direct interstitial recorded an impression"); });
    a.OnAdClicked.add(this, [] { Log::info("Direct interstitial was clicked"); });
    a.OnAdFullScreenContentOpened.add(this, [] { Log::info("Direct interstitial opened"); });
    a.OnAdFullScreenContentClosed.add(this, &AdmobAdController::InterstitialClosed);
    a.OnAdFullScreenContentFailed.add(this, &AdmobAdController::InterstitialShowFailed);
}

void AdmobAdController::LoadRewardedAd() {
    // Unlike the interstitial load, this has no ads-off check. A second request while one is
    // running is dropped, so the ad being waited for is not requested twice.
    if (!mayLoad("direct rewarded ad") || isRewardedAdAdBeingLoaded) return;
    if (rewarded_) rewarded_->Destroy();
    rewarded_.reset();
    Log::info("Loading the direct rewarded ad");
    isRewardedAdAdBeingLoaded = true;
    engine::Handle<AdmobAdController> self = this;
    sdk::MobileRewardedAd::Load(GetCurrentRewardedAdID(), AdConstants::adRequest(),
                                [self](std::unique_ptr<sdk::MobileRewardedAd> ad, const sdk::AdError* error) {
                                    if (AdmobAdController* c = self.get()) c->onRewardedLoaded(std::move(ad), error);
                                });
}

void AdmobAdController::onRewardedLoaded(std::unique_ptr<sdk::MobileRewardedAd> ad, const sdk::AdError* error) {
    isRewardedAdAdBeingLoaded = false;
    if (!ad || error) {
        Log::info(error ? "Rewarded ad failed to load: " + error->message
                        : "Unexpected error: Rewarded load event fired with null ad and null error.");
        Log::info("(------ LOAD FAILED REWARDED AD ------");
        ++rewardRetryAttempt;
        invoke("LoadRewardedAd", backOff(rewardRetryAttempt));
        return;
    }
    Log::info("Rewarded ad loaded: " + ad->GetResponseInfo().toText());
    // From here the ad is held until it is closed, fails to show or is replaced by another load.
    rewarded_ = std::move(ad);
    Log::info("(------ REWARDED AD LOADED ------");
    rewardRetryAttempt = 0;
    sdk::MobileRewardedAd& a = *rewarded_;
    a.OnAdPaid.add(this, &AdmobAdController::RewardedPaid);
    a.OnAdImpressionRecorded.add(this, [] { Log::info("Rewarded ad recorded an impression."); });
    a.OnAdClicked.add(this, [] { Log::info("Rewarded ad was clicked."); });
    a.OnAdFullScreenContentOpened.add(this, &AdmobAdController::RewardedOpened);
    a.OnAdFullScreenContentClosed.add(this, &AdmobAdController::RewardedClosed);
    a.OnAdFullScreenContentFailed.add(this, &AdmobAdController::RewardedShowFailed);
}

// Shared by both formats; kind is the AdType name and goes into the revenue report as well as the
// log, so it must keep its exact spelling.
void AdmobAdController::reportPaid(const char* kind, const sdk::MobileFullScreenAd& ad, const sdk::AdValue& value) {
    Log::info(std::string(kind) + " paid " + std::to_string(value.valueMicros) + " micros " + value.currencyCode);
    reportDirectAdRevenue(kind, ad.GetResponseInfo(), value);
}

// ---------------------------------------------------------------- the interstitial

bool AdmobAdController::showAdmobInterstitialAd(bool shouldUseAdBreak) {
    // Read once at the start, because substituteFallBack clears the shared flag and the rest of
    // the method must keep treating the request as it began.
    const bool forReward = AdConstants::isShowingLPIntersititialReward;
    if (isLoadingAdmobInterstitialAd) {
        Log::info("Direct interstitial still loading: show cancelled");
        return substituteFallBack(forReward);
    }
    // A shown ad is used up: it is never shown twice, a new one is loaded instead.
    if (!isIntersitialAvaiable()) {
        Log::info("No direct interstitial is ready");
        LoadAdmobInterstitialAd();
        return substituteFallBack(forReward);
    }
    if (!forReward && !AdConstants::shouldDisplayAds()) {
        Log::info("Ads are off: no direct interstitial");
        return false;
    }
    AdController* c = controller();
    if (!forReward && shouldUseAdBreak && shouldAdDelay && c &&
        runtime().app().clock().localNow() <=
            engine::WallClock::plusSeconds(c->currentTime_Interstitial, AdConstants::adDelay)) {
        Log::info("Direct interstitial held back by the ad delay");
        return false;
    }
    if (TavixAnalysisManager* hub = TavixAnalysisManager::Instance.get())
        hub->AdAnalysis(forReward ? AdType::REWARDED_INTERSTITIAL_ADMOB : AdType::INTERSTITIAL_ADMOB);
    // Both flags are set before Show, because the show-failure handler resets them and must have
    // the last word if it runs during the call.
    AdConstants::resumeFromAds = true;
    interstitialForReward_ = forReward;
    interstitial_->Show();
    Log::info(forReward ? "Showing the direct interstitial for a reward" : "Showing the direct interstitial");
    return true;
}

// A stand-in for a rewarded video that found no interstitial becomes a rewarded request, which
// ends it; anything else just stops.
bool AdmobAdController::substituteFallBack(bool forReward) {
    if (!forReward) return false;
    AdConstants::isShowingLPIntersititialReward = false;
    return showAd(AdType::REWARD_ADMOB, true);
}

void AdmobAdController::InterstitialPaid(const sdk::AdValue& value) {
    if (interstitial_) reportPaid("INTERSTITIAL_ADMOB", *interstitial_, value);
}

void AdmobAdController::InterstitialClosed() {
    Log::info("Direct interstitial closed");
    AdController* c = controller();
    if (shouldAdDelay && c) c->ResetInterstitialTime();
    // Copied and cleared before the controller is called, so whatever the controller starts next
    // does not inherit this ad's purpose.
    const bool forReward = interstitialForReward_;
    interstitialForReward_ = false;
    if (forReward) {
        // Cleared before the decision, so the next level-end interstitial counts as no reward.
        AdConstants::isShowingLPIntersititialReward = false;
        // An interstitial has no earned event, so closing it is what grants the reward. The flag
        // is set before DecideForReward so that the outcome is in place when the controller
        // decides.
        AdConstants::sawRewarded = true;
        if (c) c->DecideForReward();
    }
    interstitial_.reset();
    invoke("LoadAdmobInterstitialAd", 2.0);
}

void AdmobAdController::InterstitialShowFailed(const sdk::AdError& error) {
    Log::info("Direct interstitial failed to show: " + error.message);
    AdConstants::resumeFromAds = false;
    const bool forReward = interstitialForReward_;
    interstitialForReward_ = false;
    interstitial_.reset();
    if (forReward)
        substituteFallBack(true);
    else if (shouldCallStaticOnFail)
        showAd(AdType::STATIC_ADMOB, true);
    // A failed show does not raise the counter. The load that delivered this ad set it to 0, so
    // the replacement is normally requested after a delay of 1.
    invoke("LoadAdmobInterstitialAd", backOff(interstitialRetryAttempt));
}

// ---------------------------------------------------------------- the rewarded ad

bool AdmobAdController::showRewardedAd() {
    if (isAdmobRWAdAvailable()) {
        // Starts as not earned; RewardedEarned alone turns it true for this ad. rewardedPending_
        // marks the request as open until the first of the earned, closed or failed events settles
        // it.
        AdConstants::sawRewarded = false;
        isRewardedAdAdBeingLoaded = false;
        AdConstants::resumeFromAds = true;
        rewardedPending_ = true;
        rewarded_->Show([this](const sdk::Reward& reward) { RewardedEarned(reward); });
        return true;
    }
    if (isRewardedAdAdBeingLoaded)
        Log::info("Add being loaded");
    else
        LoadRewardedAd();
    // The request is answered now and does not wait for the load, so an ad that arrives later is
    // kept for the next request.
    reportNoRewardedAd();
    return true;
}

void AdmobAdController::reportNoRewardedAd() {
    // Both branches lead to NoAdAvailable when a controller exists; the first goes through showAd
    // and logs on the way.
    if (shouldCallRewardedIntersititialOnFail)
        showAd(AdType::REWARDED_INTERSTITIAL_ADMOB, true);
    else if (AdController* c = controller())
        c->NoAdAvailable();
}

void AdmobAdController::RewardedPaid(const sdk::AdValue& value) {
    if (rewarded_) reportPaid("REWARD_ADMOB", *rewarded_, value);
}

void AdmobAdController::RewardedOpened() {
    Log::info("(------ SHOWING REWARDED AD ------");
    isRewardedAdAdBeingLoaded = false;
}

void AdmobAdController::RewardedEarned(const sdk::Reward& reward) {
    // Settles the request on the first reward and ignores a repeat. Because the pending flag is
    // then off, the close that follows does not turn the earned reward into a cancel.
    if (!rewardedPending_) return;
    rewardedPending_ = false;
    AdConstants::sawRewarded = true;
    if (AdController* c = controller()) c->DecideForReward();
    Log::info("Rewarded ad earned " + std::to_string(reward.amount) + " " + reward.type);
}

void AdmobAdController::RewardedClosed() {
    Log::info("(------ CLOSED REWARDED AD ------");
    isRewardedAdAdBeingLoaded = false;
    if (rewardedPending_) {
        // Closed before it was earned: the request still ends, as a cancel.
        rewardedPending_ = false;
        AdConstants::sawRewarded = false;
        if (AdController* c = controller()) c->DecideForReward();
    }
    rewarded_.reset();
    // Closing counts as an attempt even though nothing failed: a successful load left the counter
    // at 0, so the next load waits 2, and if that one fails the retry waits 4.
    ++rewardRetryAttempt;
    invoke("LoadRewardedAd", backOff(rewardRetryAttempt));
}

void AdmobAdController::RewardedShowFailed(const sdk::AdError& error) {
    Log::info("(------ SHOWING FAILED REWARDED AD ------ " + error.message);
    isRewardedAdAdBeingLoaded = false;
    AdConstants::resumeFromAds = false;
    rewarded_.reset();
    ++rewardRetryAttempt;
    invoke("LoadRewardedAd", backOff(rewardRetryAttempt));
    // Reported only while the request is still open, so a reward already granted is not followed
    // by a no-ad answer. The flag is cleared first because the report calls into the controller,
    // which may ask for another ad.
    if (rewardedPending_) {
        rewardedPending_ = false;
        reportNoRewardedAd();
    }
}
