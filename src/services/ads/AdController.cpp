/*
 * Turns requests for interstitials, rewarded videos and banners into calls on the mediation SDK or
 * DirectAdFormats, and turns the SDK's callbacks into static events the game listens to. onWake
 * claims the single instance, sets privacy data and subscribes; onStart then starts the SDK, whose
 * success callback loads the first interstitial. Requests enter through the Show and Load methods,
 * and the switches choose the side that serves them. The handlers clear the loading flags,
 * schedule retries and restart the spacing clocks. A rewarded request stays open until
 * endRewardedRequest closes it, and may pass through a substitute interstitial that shares its
 * state through AdConstants.
 */
#include "services/ads/AdController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/NamedOps.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "sdk/ads/MediationBannerAd.h"
#include "sdk/ads/MediationInterstitialAd.h"
#include "sdk/ads/MediationSdk.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdsIds.h"
#include "services/ads/DirectAdFormats.h"
#include "services/analytics/TavixAnalysisManager.h"
#include "services/engagement/InappReviewManager.h"

namespace {

using engine::Log;

sdk::MediationSdk& mediation() { return sdk::MediationSdk::get(); }

// The ad-shown events go to the hub when there is one; ads work the same without it.
template <class Kind>
void reportShown(Kind kind) {
    // Kind is AdType or BannerAdTypes depending on the caller, so the matching AdAnalysis call is
    // settled at compile time.
    if (TavixAnalysisManager* hub = TavixAnalysisManager::Instance.get()) hub->AdAnalysis(kind);
}

}  // namespace

// Both are defaulted here and not in the header because the header only forward-declares
// MediationInterstitialAd, and the unique_ptr holding it needs the complete type wherever it may
// be destroyed.
AdController::AdController() = default;
AdController::~AdController() = default;

AdController* AdController::Instance() {
    // Logging does not replace the result: callers still get null when no controller has woken,
    // and have to check for it.
    if (!instance.get())
        Log::error("AdController instance is null. Make sure the instance is initialized before accessing it.");
    return instance.get();
}

const engine::OpTable* AdController::operations() const {
    // The strings given to invoke() in this file, "LoadInterstitial" and "LoadBanner", are spelled
    // as entries of this table, so renaming one means changing both places. The table is built
    // once, on the first call.
    static const engine::OpTable table = engine::OpTable::of<AdController>({
        {"LoadInterstitial", &AdController::LoadInterstitial},
        {"LoadBanner", &AdController::LoadBanner},
        {"StartAdController", &AdController::StartAdController},
        {"ShowRewardedAd", &AdController::ShowRewardedAd},
    });
    return &table;
}

// The spacing clocks are both written and compared through this one source, which keeps the stored
// instants comparable with the current time.
engine::WallClock::Instant AdController::now() const { return runtime().app().clock().localNow(); }

// ---------------------------------------------------------------- request entries

DirectAdFormats* AdController::direct() const { return DirectAdFormats::live(); }

// False means that no direct formats are live or that they did not take the request. The rewarded
// callers rely on this to end the request; the plain interstitial callers ignore it.
bool AdController::directShow(AdType type, bool shouldUseAdBreak) {
    DirectAdFormats* formats = direct();
    return formats && formats->showAd(type, shouldUseAdBreak);
}

void AdController::directLoad(AdType type) {
    if (DirectAdFormats* formats = direct()) formats->loadAd(type);
}

void AdController::ShowAd(AdType type) {
    runtime().emit("ShowAd", {{"type", adTypeName(type)}});
    // Rewarded kinds are left out of the gate on purpose of the check below: they go on to the
    // switch even when shouldDisplayAds() says no, so their requester still gets an answer.
    const bool gated = type == AdType::STATIC || type == AdType::INTERSTITIAL || type == AdType::SECOND_INTERSTITIAL ||
                       type == AdType::INTERSTITIAL_ADMOB || type == AdType::STATIC_ADMOB;
    if (gated && !AdConstants::shouldDisplayAds()) return;
    switch (type) {
        // STATIC goes to the mediated interstitial whatever callOnlyAdmob says; only INTERSTITIAL
        // and REWARDED are redirected by that switch.
        case AdType::STATIC: ShowInterstitial(true); return;
        case AdType::INTERSTITIAL:
            if (callOnlyAdmob)
                directShow(AdType::INTERSTITIAL_ADMOB, true);
            else
                ShowInterstitial(true);
            return;
        case AdType::REWARDED:
            // With callOnlyAdmob set, REWARDED falls through and is renamed to REWARD_ADMOB below,
            // while a REWARDED_INTERSTITIAL_ADMOB request keeps its own type.
            if (!callOnlyAdmob) return ShowRewardedAd();
            [[fallthrough]];
        case AdType::REWARD_ADMOB:
        case AdType::REWARDED_INTERSTITIAL_ADMOB: {
            const AdType directType = type == AdType::REWARDED ? AdType::REWARD_ADMOB : type;
            // A rewarded request the direct formats cannot take still gets its answer.
            if (!directShow(directType, true)) NoAdAvailable();
            return;
        }
        case AdType::SECOND_INTERSTITIAL: ShowSecondInterstitial(); return;
        case AdType::INTERSTITIAL_ADMOB: directShow(AdType::INTERSTITIAL_ADMOB, true); return;
        case AdType::STATIC_ADMOB: directShow(AdType::STATIC_ADMOB, true); return;
        // Neither kind is served from here. LP_INTERSTITIAL_REWARDED is what ShowInterstitial
        // reports when it stands in for a rewarded video, not something to request.
        case AdType::LP_INTERSTITIAL_REWARDED:
        case AdType::OPEN_AD: return;
    }
}

void AdController::LoadAd(AdType type) {
    // STATIC_ADMOB is gated in ShowAd but not listed here, which makes no difference: it has no
    // load case and ends in the default branch.
    const bool gated = type == AdType::STATIC || type == AdType::INTERSTITIAL || type == AdType::SECOND_INTERSTITIAL ||
                       type == AdType::INTERSTITIAL_ADMOB;
    if (gated && !AdConstants::shouldDisplayAds()) return;
    switch (type) {
        case AdType::STATIC: LoadInterstitial(); return;
        case AdType::INTERSTITIAL:
            if (callOnlyAdmob)
                directLoad(AdType::INTERSTITIAL_ADMOB);
            else
                LoadInterstitial();
            return;
        case AdType::REWARDED:
            // The mediated side needs no load call, since the "REWARDED" format is announced to
            // the SDK at init. Only the direct format is loaded on request.
            Log::info("IS RW loading is AUTO");
            if (callOnlyAdmob) directLoad(AdType::REWARD_ADMOB);
            return;
        case AdType::SECOND_INTERSTITIAL: LoadSecondInterstitial(); return;
        case AdType::INTERSTITIAL_ADMOB: directLoad(AdType::INTERSTITIAL_ADMOB); return;
        default: return;
    }
}

void AdController::ShowBannerAd(BannerAdTypes type) {
    runtime().emit("ShowBannerAd", {{"type", bannerAdTypeName(type)}});
    if (!AdConstants::shouldDisplayAds()) return;
    // May be null. The direct branches then drop the request without an event, unlike a rewarded
    // request, which is answered through NoAdAvailable.
    DirectAdFormats* formats = direct();
    switch (type) {
        case BannerAdTypes::BANNER:
        // ADAPTIVE takes the same route as BANNER. Whether the mediated banner really is adaptive
        // depends on isAdaptiveBanner, read when LoadBanner creates it.
        case BannerAdTypes::ADAPTIVE:
            if (!callOnlyAdmob)
                ShowBanner();
            else if (formats)
                formats->ShowBannerAd(BannerAdTypes::BANNER_ADMOB);
            return;
        case BannerAdTypes::Mrec:
            if (!callOnlyAdmob)
                ShowMrecBanner();
            else if (formats)
                formats->ShowBannerAd(BannerAdTypes::MREC_ADMOB);
            return;
        case BannerAdTypes::BANNER_ADMOB:
        case BannerAdTypes::ADAPTIVE_ADMOB:
            if (formats) formats->ShowBannerAd(BannerAdTypes::BANNER_ADMOB);
            return;
        case BannerAdTypes::MREC_ADMOB:
            if (formats) formats->ShowBannerAd(BannerAdTypes::MREC_ADMOB);
            return;
        case BannerAdTypes::IDLE_NATIVE: return;
    }
}

void AdController::HideBannerAd(BannerAdTypes type) {
    runtime().emit("HideBannerAd", {{"type", bannerAdTypeName(type)}});
    // The member pointer is the only difference between hiding and destroying, and it matters only
    // when the request reaches the direct formats.
    removeBanner(type, &DirectAdFormats::HideBannerAd);
}

void AdController::DestroyBannerAd(BannerAdTypes type) {
    runtime().emit("DestroyBannerAd", {{"type", bannerAdTypeName(type)}});
    removeBanner(type, &DirectAdFormats::DestroyBannerAd);
}

// Hide and destroy route alike and are never gated; on the mediated side both only hide.
void AdController::removeBanner(BannerAdTypes type, void (DirectAdFormats::*directOperation)(BannerAdTypes)) {
    // For example, DestroyBannerAd(ADAPTIVE) calls HideBanner() while callOnlyAdmob is false, but
    // the direct DestroyBannerAd(BANNER_ADMOB) when it is true. Mrec without callOnlyAdmob, and
    // IDLE_NATIVE, match no branch and do nothing.
    const bool mediated = type == BannerAdTypes::BANNER || type == BannerAdTypes::ADAPTIVE;
    if (mediated && !callOnlyAdmob) return HideBanner();
    DirectAdFormats* formats = direct();
    if (!formats) return;
    if (mediated || type == BannerAdTypes::BANNER_ADMOB || type == BannerAdTypes::ADAPTIVE_ADMOB)
        (formats->*directOperation)(BannerAdTypes::BANNER_ADMOB);
    else if ((type == BannerAdTypes::Mrec && callOnlyAdmob) || type == BannerAdTypes::MREC_ADMOB)
        (formats->*directOperation)(BannerAdTypes::MREC_ADMOB);
}

// ---------------------------------------------------------------- the mediated banner

void AdController::ShowBanner() {
    Log::info("-------- IS Banner show called--------");
    // Repeated from ShowBannerAd because the SDK-ready and late-consent handlers call this method
    // directly.
    if (!AdConstants::shouldDisplayAds()) {
        Log::info("-------- Ads Disabled--------");
        return;
    }
    // The first show only creates and loads it; it comes up on load if it displays itself then.
    if (!bannerAd_) return LoadBanner();
    Log::info("-------- Showing banner ad --------");
    bannerAd_->showAd();
}

void AdController::LoadBanner() {
    if (!AdConstants::mayRequestAds()) {
        Log::info("No consent answer yet: no banner is loaded");
        // Remembers the request so that onConsentAnsweredLate can repeat it. Without the flag a
        // banner asked for too early would stay missing after the answer.
        bannerWaitsForConsent_ = true;
        return;
    }
    // One load at a time: the loaded and load-failed handlers both clear this flag, and until one
    // of them runs a further call must not replace the object being waited for.
    if (isBannerAdisbeingLoaded) {
        Log::info("-------- loading Banner ad --------");
        return;
    }
    // The object it replaces goes first, so no two banners are ever on screen or answering.
    if (bannerAd_) bannerAd_->destroyAd();
    bannerAd_.reset();
    isBannerAdShowing = false;
    // The adaptive size is worked out from the screen at creation, so a change of screen size
    // affects the next banner created and not the current one.
    const sdk::BannerSize size =
        isAdaptiveBanner ? sdk::BannerSize::adaptiveFor(runtime().input().screenSize()) : sdk::BannerSize::standard();
    // Either switch makes the banner display itself on load. showBannerOnIntialization is cleared
    // after the first answer, so for later banners only showBannerOnLoadSuccess counts.
    bannerAd_ = std::make_unique<sdk::MediationBannerAd>(AdsIds::BannerAdUnitId(), size, bannerPosition, "",
                                                         showBannerOnIntialization || showBannerOnLoadSuccess,
                                                         shouldBannerIgnoreNotchArea);
    sdk::MediationBannerAd& ad = *bannerAd_;
    // The handlers are attached before loadAd() so that no answer can arrive unheard. They belong
    // to this ad object, so each new banner needs all of them attached again.
    ad.loadedEvent.add(this, &AdController::BannerOnAdLoadedEvent);
    ad.loadFailed.add(this, &AdController::BannerOnAdLoadFailedEvent);
    ad.displayed.add(this, &AdController::BannerOnAdDisplayedEvent);
    ad.displayFailed.add(this, &AdController::BannerOnAdDisplayFailedEvent);
    ad.clicked.add(this, &AdController::BannerOnAdClickedEvent);
    ad.collapsed.add(this, &AdController::BannerOnAdCollapsedEvent);
    ad.leftApplication.add(this, &AdController::BannerOnAdLeftApplicationEvent);
    ad.expanded.add(this, &AdController::BannerOnAdExpandedEvent);
    ad.loadAd();
    isBannerAdisbeingLoaded = true;
}

void AdController::HideBanner() {
    isBannerAdShowing = false;
    Log::info("-------- Hiding Banner ad --------");
    // The object is kept, so the next ShowBanner() shows the same banner again without going
    // through LoadBanner().
    if (bannerAd_) bannerAd_->hideAd();
}

void AdController::ToggleBannerVisibility(bool show) {
    if (!isBannerAdShowing) return;
    if (show)
        ShowBanner();
    else
        HideBanner();
}

bool AdController::IsBannerAdAvailable() const {
    return AdConstants::shouldDisplayAds() && AdConstants::showBannerAd && !isBannerAdisbeingLoaded;
}

bool AdController::IsBannerAdReadyToLoad() const {
    return AdConstants::shouldDisplayAds() && AdConstants::showBannerAd;
}

void AdController::BannerOnAdLoadedEvent(const sdk::MediationAdInfo&) {
    Log::info("-------- Banner ad Loaded ");
    // The switch works once: it brings up the first banner that loads and is then cleared, so
    // later loads do not force a hidden banner back on screen.
    if (showBannerOnIntialization) {
        if (bannerAd_) bannerAd_->showAd();
        showBannerOnIntialization = false;
    }
    // Every load counts as a banner shown, displayed or not.
    reportShown(isAdaptiveBanner ? BannerAdTypes::ADAPTIVE : BannerAdTypes::BANNER);
    // From here on a failure no longer schedules LoadBanner(), which would begin by destroying the
    // banner that has already loaded.
    canDestoryBanner = false;
    isBannerAdisbeingLoaded = false;
    bannerRetryAttempt = 0;
}

void AdController::BannerOnAdLoadFailedEvent(const sdk::MediationError& error) {
    Log::info("-------- Banner ad failed to load with error code: " + error.message + " --------");
    isBannerAdShowing = false;
    isBannerAdisbeingLoaded = false;
    // Counted before the delay is computed, so the waits run 2, 4, 8 and so on: the first failure
    // gives 2^1 = 2 seconds, the sixth 2^6 = 64, and later ones stay at 64. A successful load sets
    // the count back to zero.
    ++bannerRetryAttempt;
    if (canDestoryBanner) invoke("LoadBanner", std::pow(2.0, std::min(6, bannerRetryAttempt)));
    showBannerOnIntialization = false;
}

void AdController::BannerOnAdDisplayedEvent(const sdk::MediationAdInfo& info) {
    // What the flag says is what is on screen: a banner that loaded without showing is not showing.
    isBannerAdShowing = bannerAd_ && bannerAd_->visible();
    Log::info("Banner displayed: " + info.toText());
}

void AdController::BannerOnAdDisplayFailedEvent(const sdk::MediationError& error, const sdk::MediationAdInfo& info) {
    isBannerAdShowing = false;
    Log::info("Banner display failed: " + error.message + " " + info.toText());
}

void AdController::BannerOnAdCollapsedEvent(const sdk::MediationAdInfo& info) {
    Log::info("Banner collapsed: " + info.toText());
}

void AdController::BannerOnAdExpandedEvent(const sdk::MediationAdInfo& info) {
    Log::info("Banner expanded: " + info.toText());
}

void AdController::ShowMrecBanner() { Log::info("-------- Mrec Banner show called--------"); }

void AdController::UpdateGameSound(bool status) {
    Log::info(std::string("-------- Game Sound => ") + (status ? "ON" : "OFF") + " --------");
    // Calls come in pairs around an ad: false just before it is shown, true when it closes or
    // fails to display. A new way out of an ad has to raise true as well, or listeners keep the
    // game silent.
    updateGameSoundMethod.raise(status);
}

void AdController::OnFirebaseCompleteFetching(const RemoteValues& fetchValue) {
    // Passes the values on to listeners of the static event, so they need to know only this class
    // and not the analytics hub that fetched them.
    onFirebaseRemoteConfigSuccess.raise(fetchValue);
}

// ---------------------------------------------------------------- start-up and lifecycle

void AdController::onWake() {
    // The first controller to wake wins. A later one leaves before woke_ is set, which keeps its
    // onStart from starting the SDK, and before it subscribes to anything.
    if (AdController* live = instance.get(); live && live != this) {
        // A second controller: it counts no launch and hears nothing.
        runtime().destroy(entity());
        return;
    }
    instance = this;
    woke_ = true;
    if (dontDestroyOnLoad) runtime().markPersistent(entity());
    // An InappReviewManager already on the object is reused; adding one unconditionally could
    // leave two on the same entity.
    InappReviewManager* review = entity().get<InappReviewManager>();
    iapInstance = review ? review : &entity().add<InappReviewManager>();
    AdConstants::CountGameSession();
    sdk::MediationSdk& sdk = mediation();
    sdk.initAdQuality(AdsIds::SDKKey());
    sdk.setPauseGameWhileAdShows(true);
    // Has to stay in the wake-up: the SDK is initialised from onStart, and the consent and
    // child-directed settings must be in place before that.
    setPrivacyMetaData();
    isBannerAdShowing = false;
    currentTime_Interstitial = now();  // the interstitial spacing counts from wake-up too
    isInterstitialAdisbeingLoaded = false;

    // Subscribed before the SDK is started, so events raised during initialisation already find
    // their handlers. The two init results are added separately in StartAdController.
    sdkHandlers_.add(sdk.rewardedOpened, this, &AdController::RewardedVideoOnAdOpenedEvent);
    sdkHandlers_.add(sdk.rewardedClosed, this, &AdController::RewardedVideoOnAdClosedEvent);
    sdkHandlers_.add(sdk.rewardedAvailable, this, &AdController::RewardedVideoOnAdAvailable);
    sdkHandlers_.add(sdk.rewardedShowFailed, this, &AdController::RewardedVideoOnAdShowFailedEvent);
    sdkHandlers_.add(sdk.rewardedRewarded, this, &AdController::RewardedVideoOnAdRewardedEvent);
    sdkHandlers_.add(sdk.rewardedClicked, this, &AdController::RewardedVideoOnAdClickedEvent);
    sdkHandlers_.add(sdk.impressionDataReady, this, &AdController::ImpressionDataReadyEvent);
    sdkHandlers_.add(runtime().onApplicationPause, this, &AdController::OnApplicationPause);
    sdkHandlers_.add(AdConstants::consentAnsweredLate, this, &AdController::onConsentAnsweredLate);
    sdkHandlers_.add(AdConstants::bannerWithdrawn, this, &AdController::onBannerWithdrawn);
    sdkHandlers_.add(TavixAnalysisManager::remoteValuesBound, this, &AdController::OnFirebaseCompleteFetching);

    runtime().app().setSleepTimeout(-1);
    Log::info("Start adcontroller");
}

// The mediation SDK's privacy settings, in the order the SDK is given them. Consent and the
// "do_not_sell" pair follow the player's stored answer on personalised ads (none yet counts as
// no), never a fixed yes; they decide personalisation, not whether ads come. The game treats its
// audience as possibly children, so every child-directed flag says so, including the ones that
// would otherwise contradict each other.
void AdController::setPrivacyMetaData() {
    sdk::MediationSdk& sdk = mediation();
    // Read once for both uses, so "do_not_sell" and setConsent cannot disagree: consent true gives
    // "false" and true, consent false gives "true" and false.
    const bool consent = AdConstants::hasAdsConsent();
    const std::string childDirected = "true";
    sdk.setMetaData("do_not_sell", consent ? "false" : "true");
    sdk.setMetaData("is_child_directed", childDirected);
    sdk.setLegacyPauseGame(true);
    sdk.setConsent(consent);
    // Opted out of the device id, not "false": the same list tells every network the audience may
    // be children, and a child-directed request must not carry a device id.
    sdk.setMetaData("is_deviceid_optout", "true");
    sdk.setMetaData("is_child_directed", childDirected);
    sdk.setMetaData("BidMachine_COPPA", "true");
    sdk.setMetaData("Yandex_COPPA", "true");
    sdk.setMetaData("Meta_Mixed_Audience", "true");
    sdk.setMetaData("UnityAds_coppa", "true");
    sdk.setMetaData("Pangle_COPPA", "1");  // 1 marks a child audience there
    sdk.setMetaData("Mintegral_COPPA", "true");
    sdk.setMetaData("Vungle_coppa", "true");
    sdk.setMetaData("InMobi_AgeRestricted", "true");
    sdk.setMetaData("AdMob_TFCD", "true");
    sdk.setMetaData("DT_IsChild", "true");
    sdk.setMetaData("DT_COPPA", "true");
}

// The SDK is started right after the wake-up, once per process; nothing here waits for it, so
// the scene hop to the game keeps its time.
void AdController::onStart() {
    // woke_ belongs to this object and started_ to the process: the first shuts out a rejected
    // duplicate, the second a repeated start.
    if (woke_ && !started_) StartAdController();
}

void AdController::StartAdController() {
    // Checked again because the method can also be called directly or by name through
    // operations(). The flag is set before any SDK call, so a nested call returns here instead of
    // initialising twice.
    if (started_) return;
    started_ = true;
    sdk::MediationSdk& sdk = mediation();
    Log::info("-------- Validating the mediation integration --------");
    sdk.validateIntegration();
    Log::info("Mediation SDK version: " + sdk.version());
    Log::info("-------- Initialising the mediation SDK --------");
    // Attached before init() because the result could otherwise arrive with nobody listening, and
    // SdkInitializationCompletedEvent is what loads the first interstitial.
    sdkHandlers_.add(sdk.initSucceeded, this, &AdController::SdkInitializationCompletedEvent);
    sdkHandlers_.add(sdk.initFailed, this, &AdController::SdkInitializationFailedEvent);
    // Until the player has answered the consent question the SDK starts but preloads no
    // rewarded video; a late answer announces it (onConsentAnsweredLate).
    std::vector<std::string> formats;
    if (AdConstants::mayRequestAds()) formats.emplace_back("REWARDED");
    sdk.init(AdsIds::SDKKey(), "", formats);
    sdk.initLegacy(AdsIds::SDKKey());
}

// The answer came after the consent scene had handed over: the SDK hears it now, the rewarded
// video is announced, and the banner and the first interstitial that found no answer load.
void AdController::onConsentAnsweredLate() {
    sdk::MediationSdk& sdk = mediation();
    const bool consent = AdConstants::hasAdsConsent();
    // Sends again just the two settings that depend on the answer; the child-directed flags from
    // setPrivacyMetaData are fixed and need no update.
    sdk.setMetaData("do_not_sell", consent ? "false" : "true");
    sdk.setConsent(consent);
    // If the SDK has not been started yet, nothing is announced here, because StartAdController
    // builds its own format list when it runs.
    if (started_) sdk.init(AdsIds::SDKKey(), "", {"REWARDED"});
    if (bannerWaitsForConsent_) {
        // Cleared before ShowBanner() because that call can reach LoadBanner(), which sets the
        // flag again if ads still may not be requested. Clearing it afterwards would lose that
        // request.
        bannerWaitsForConsent_ = false;
        ShowBanner();
    }
    // When the SDK is not ready yet, the interstitial is left to SdkInitializationCompletedEvent,
    // which loads it anyway.
    if (sdk.initialised()) LoadInterstitial();
}

// Goes through removeBanner: the mediated banner is hidden and its object kept, while with
// callOnlyAdmob the direct banner is destroyed.
void AdController::onBannerWithdrawn() { DestroyBannerAd(BannerAdTypes::BANNER); }

void AdController::SdkInitializationCompletedEvent() {
    AdConstants::DebugGreen("-------- IS SDK INITILIZATION COMPLETE--------");
    if (showBannerOnIntialization) ShowBanner();
    LoadInterstitial();
}

void AdController::SdkInitializationFailedEvent(const sdk::MediationError& error) {
    Log::info("Initialization error: " + error.message);
}

void AdController::OnApplicationPause(bool paused) { mediation().onApplicationPause(paused); }

void AdController::ImpressionDataReadyEvent(const sdk::MediationImpressionData& impressionData) {
    if (TavixAnalysisManager* hub = TavixAnalysisManager::instance()) hub->PaidAdAnalytics(&impressionData);
}

void AdController::PromptRateMenu(bool) {
    // The bool argument has no influence; this check alone decides. When it passes, a direct Mrec
    // is removed before listeners are told to open the dialog.
    if (!AdConstants::shouldDisplayRateMenu()) return;
    DestroyBannerAd(BannerAdTypes::Mrec);
    reviewDialogMethod.raise();
}

// ---------------------------------------------------------------- interstitials

double AdController::backOffSeconds() const { return std::pow(2.0, std::min(6, interstitialRetryAttempt)); }

void AdController::LoadInterstitial() {
    // Only a load in progress blocks a new one. A call made while a loaded ad is waiting discards
    // that ad and requests another.
    if (!AdConstants::shouldDisplayAds() || isInterstitialAdisbeingLoaded) return;
    if (!AdConstants::mayRequestAds()) {
        Log::info("No consent answer yet: no interstitial is loaded");
        return;
    }
    // Set before loadAd() at the end, so an answer that arrives during that call clears the flag
    // last and does not leave it stuck.
    isInterstitialAdisbeingLoaded = true;
    // The old object goes first, so its handlers can never fire for the new one's requests.
    if (interstitialAd_) {
        interstitialAd_->destroyAd();
        interstitialAd_.reset();
    }
    interstitialAd_ = std::make_unique<sdk::MediationInterstitialAd>(AdsIds::InterstitialAdUnitId());
    sdk::MediationInterstitialAd& ad = *interstitialAd_;
    ad.loaded.add(this, &AdController::InterstitialOnAdLoadedEvent);
    ad.loadFailed.add(this, &AdController::InterstitialOnAdLoadFailed);
    ad.displayed.add(this, &AdController::InterstitialOnAdDisplayedEvent);
    ad.displayFailed.add(this, &AdController::InterstitialOnAdDisplayFailedEvent);
    ad.clicked.add(this, &AdController::InterstitialOnAdClickedEvent);
    ad.closed.add(this, &AdController::InterstitialOnAdClosedEvent);
    ad.infoChanged.add(this, &AdController::InterstitialOnAdInfoChangedEvent);
    ad.loadAd();
}

void AdController::InterstitialOnAdLoadedEvent(const sdk::MediationAdInfo&) {
    Log::info("-------- Interstitial loaded --------");
    isInterstitialAdisbeingLoaded = false;
    interstitialRetryAttempt = 0;
}

void AdController::InterstitialOnAdLoadFailed(const sdk::MediationError& error) {
    ++interstitialRetryAttempt;
    Log::info("-------- Interstitial failed to load with error code: " + error.message + " --------");
    // Must be cleared before the retry fires, since LoadInterstitial returns at once while the
    // flag is set.
    isInterstitialAdisbeingLoaded = false;
    invoke("LoadInterstitial", backOffSeconds());
}

void AdController::ShowInterstitial(bool shouldUseAdDelay) {
    // The flag is set by takeRewardedFallBack when this interstitial stands in for a rewarded
    // video. Such a show skips both the ads switch and the spacing, because a player is waiting
    // for a reward.
    const bool substitute = AdConstants::isShowingLPIntersititialReward;
    if (!substitute && !AdConstants::shouldDisplayAds()) return;
    if (interstitialAd_ && interstitialAd_->isAdReady()) {
        // The limit itself is still too early: with an adDelay of 30 and the clock last reset at
        // 12:00:00, a show at 12:00:30 is refused and one just after it passes. A refusal also
        // ends without a fallback or a reload.
        if (!substitute && shouldUseAdDelay &&
            now() <= engine::WallClock::plusSeconds(currentTime_Interstitial, AdConstants::adDelay)) {
            Log::info("-------- Interstitial Ad retur due to ad delay --------");
            return;
        }
        reportShown(substitute ? AdType::LP_INTERSTITIAL_REWARDED : AdType::INTERSTITIAL);
        // Sound and resumeFromAds are changed before showAd(), because the display-failed handler
        // undoes both and would be overwritten if it ran during the call.
        UpdateGameSound(false);
        AdConstants::resumeFromAds = true;
        interstitialAd_->showAd();
        return;
    }
    if (substitute)
        substituteUnavailable();
    else if (callAdmobIntersititialOnFail)
        directShow(AdType::INTERSTITIAL_ADMOB, true);
    Log::info("-------- Interstitial Ad is not ready yet --------");
    // Runs whichever fallback was tried, so that a later request finds an interstitial. It does
    // nothing when a load is already under way.
    LoadInterstitial();
}

// The substitute found no mediated interstitial to show: the direct interstitial may take it
// over, else the request ends with no ad.
void AdController::substituteUnavailable() {
    // When the direct interstitial takes over, the substitute flag stays set and the rewarded
    // request stays open. Only the ending without an ad closes the request and clears the flag
    // here.
    if (CallLpIntersititialAndAdmobIntersititial && directShow(AdType::INTERSTITIAL_ADMOB, false)) return;
    NoAdAvailable();
    AdConstants::isShowingLPIntersititialReward = false;
}

void AdController::InterstitialOnAdDisplayedEvent(const sdk::MediationAdInfo&) {}

void AdController::InterstitialOnAdDisplayFailedEvent(const sdk::MediationError& error, const sdk::MediationAdInfo&) {
    // Undoes what ShowInterstitial set just before showing: no ad came up, so there is nothing to
    // resume from and the sound returns.
    AdConstants::resumeFromAds = false;
    Log::info("-------- Interstitial failed to display with error code: " + error.message + " --------");
    UpdateGameSound(true);
    invoke("LoadInterstitial", backOffSeconds());
    // A failed substitute still owes the rewarded request an outcome, so it goes to
    // substituteUnavailable and not to the plain interstitial fallback.
    if (AdConstants::isShowingLPIntersititialReward)
        substituteUnavailable();
    else if (callAdmobIntersititialOnFail)
        directShow(AdType::INTERSTITIAL_ADMOB, true);
}

void AdController::InterstitialOnAdClickedEvent(const sdk::MediationAdInfo& info) {
    Log::info("-------- Interstitial clicked: " + info.toText() + " --------");
}

void AdController::InterstitialOnAdClosedEvent(const sdk::MediationAdInfo&) {
    AdConstants::resumeFromAds = true;
    AdConstants::IsAdWasShowing = true;
    Log::info("-------- Interstitial dismissed --------");
    // The spacing is measured from the dismissal and not from the moment the ad appeared, so time
    // spent watching does not count towards adDelay.
    ResetInterstitialTime();
    UpdateGameSound(true);
    invoke("LoadInterstitial", backOffSeconds());
    if (AdConstants::isShowingLPIntersititialReward) {
        // A substitute grants its reward on close, however briefly it was watched.
        AdConstants::sawRewarded = true;
        // Relies on sawRewarded having just been set, so it takes the GaveReward branch, which
        // closes the open rewarded request.
        DecideForReward();
        AdConstants::isShowingLPIntersititialReward = false;
    }
}

void AdController::InterstitialOnAdInfoChangedEvent(const sdk::MediationAdInfo& info) {
    Log::info("-------- Interstitial information changed: " + info.toText() + " --------");
}

void AdController::ResetInterstitialTime() { currentTime_Interstitial = now(); }

void AdController::InitializeInterstitialAds() {
    // Does what ResetInterstitialTime does and also lifts the loading guard, so the next
    // LoadInterstitial is let through even if an earlier load has not answered.
    currentTime_Interstitial = now();
    isInterstitialAdisbeingLoaded = false;
}

void AdController::ShowSecondInterstitial() { AdConstants::shouldDisplayAds(); }
void AdController::LoadSecondInterstitial() { AdConstants::shouldDisplayAds(); }

// ---------------------------------------------------------------- rewarded videos

bool AdController::IsRewardedAdAvailable() {
    // Here the limit itself is enough: with an AdDelayReward of 10 and the last video closed at
    // 12:00:00, 12:00:10 passes. currentTime_Rewarded starts at the lowest instant, so the first
    // video is not held back.
    const bool spaced = now() >= engine::WallClock::plusSeconds(currentTime_Rewarded, AdConstants::AdDelayReward);
    return mediation().isRewardedVideoAvailable() && AdConstants::showRewardedAd && spaced;
}

void AdController::ShowRewardedAd() {
    // The refusal raises its event directly instead of calling NoAdAvailable(), because that would
    // clear rewardedRequestOpen_ and close the request still in progress.
    if (rewardedRequestOpen_) {
        // One outcome per request: the ad already under way keeps its own, this one gets none to show.
        Log::info("-------- A rewarded ad is already under way --------");
        runtime().emit("noRewardedVideoMethod", {{"reason", "a rewarded ad is already under way"}});
        noRewardedVideoMethod.raise();
        return;
    }
    // Leftovers of the previous request are wiped before anything is shown. An old sawRewarded
    // would turn a skipped video into a granted reward when it closes.
    AdConstants::isShowingLPIntersititialReward = false;
    AdConstants::sawRewarded = false;
    // Opened before the availability check because the fallback can end the request within this
    // same call; setting it later would leave a finished request marked as open.
    rewardedRequestOpen_ = true;
    if (IsRewardedAdAvailable()) {
        reportShown(AdType::REWARDED);
        UpdateGameSound(false);
        AdConstants::resumeFromAds = true;
        mediation().showRewardedVideo();
        return;
    }
    Log::info("-------- Rewarded Ad is not ready yet --------");
    takeRewardedFallBack();
}

void AdController::takeRewardedFallBack() {
    // The interstitial substitute comes first, and if either of its switches is on,
    // CallAdmobReward is not consulted. With both off, the direct rewarded ad is tried and then
    // the request ends without an ad.
    if (CallLpIntersititial || CallLpIntersititialAndAdmobIntersititial) {
        // Has to be set before ShowInterstitial, which reads it to recognise a substitute and,
        // when nothing is ready, to end the request through substituteUnavailable.
        AdConstants::isShowingLPIntersititialReward = true;
        ShowInterstitial(false);
        return;
    }
    if (CallAdmobReward && directShow(AdType::REWARD_ADMOB, true)) return;
    NoAdAvailable();
}

void AdController::RewardedVideoOnAdOpenedEvent(const sdk::MediationAdInfo&) {}
void AdController::RewardedVideoOnAdClickedEvent(const sdk::MediationAdInfo&) {}

void AdController::RewardedVideoOnAdAvailable(const sdk::MediationAdInfo&) {
    Log::info("-------- Rewarded ad loaded --------");
}

void AdController::RewardedVideoOnAdRewardedEvent(const sdk::MediationAdInfo&) {
    Log::info("-------- Rewarded ad received reward --------");
    // Only records the reward. The outcome is announced from the closed handler, so listeners hear
    // about it after the sound is back and the spacing is reset.
    AdConstants::sawRewarded = true;
}

void AdController::RewardedVideoOnAdClosedEvent(const sdk::MediationAdInfo&) {
    AdConstants::resumeFromAds = true;
    Log::info("-------- Rewarded ad dismissed --------");
    // Starts the rewarded spacing at the dismissal, whether or not the reward was earned.
    ResetRewardedTime();
    UpdateGameSound(true);
    AdConstants::IsAdWasShowing = true;
    DecideForReward();
}

void AdController::RewardedVideoOnAdShowFailedEvent(const sdk::MediationError&, const sdk::MediationAdInfo&) {
    AdConstants::resumeFromAds = false;
    Log::info("-------- Rewarded ad failed to display --------");
    UpdateGameSound(true);
    // The request is still open here, so the fallback continues it instead of starting a new one.
    // Sound is restored first because a substitute interstitial mutes it again itself.
    takeRewardedFallBack();
}

void AdController::ResetRewardedTime() { currentTime_Rewarded = now(); }

void AdController::DecideForReward() {
    if (AdConstants::sawRewarded) {
        Log::info("DecideForReward GaveReward");
        GaveReward();
    } else {
        Log::info("DecideForReward CancelReward");
        CancelReward();
    }
}

void AdController::endRewardedRequest(const char* outcome, engine::Event<>& event) {
    // Closed before the event is raised, so a listener may ask for another rewarded ad from inside
    // its handler; with the flag still set, ShowRewardedAd would refuse it.
    rewardedRequestOpen_ = false;
    runtime().emit(outcome);
    event.raise();
}

void AdController::GaveReward() {
    // With the switch on, a reward also postpones the next ordinary interstitial, as if one had
    // just been closed.
    if (shouldResetIntersititialTimeOnReward) ResetInterstitialTime();
    Log::info("-------- Gave Reward --------");
    endRewardedRequest("gaveRewardMethod", gaveRewardMethod);
}

void AdController::CancelReward() {
    Log::info("-------- Reward Skipped --------");
    endRewardedRequest("cancelRewardedAdMethod", cancelRewardedAdMethod);
}

void AdController::NoAdAvailable() {
    // Also reached from ShowAd, when the direct formats do not take a rewarded request that never
    // went through ShowRewardedAd. Clearing the open flag is harmless to a request that did not
    // set it.
    Log::info("-------- No Rewarded Ad Available --------");
    endRewardedRequest("noRewardedVideoMethod", noRewardedVideoMethod);
}

void AdController::resetProcessState() {
    instance.reset();
    started_ = false;
    // These events are static and keep their listeners beyond a single controller. The loop covers
    // those without arguments; the two that carry a value have another type and are cleared
    // separately. A new static event has to be added here.
    for (engine::Event<>* e : {&gaveRewardMethod, &noRewardedVideoMethod, &cancelRewardedAdMethod, &reviewDialogMethod,
                               &bannerLoadingFailedMethod, &bannerLoadingSuccessfulMethod, &rewardedAdLoadMethod,
                               &rewardedAdLoadFailedMethod, &rewardedAdShowingMethod, &rewardedAdShowingFailedMethod})
        e->clear();
    onFirebaseRemoteConfigSuccess.clear();
    updateGameSoundMethod.clear();
}

namespace {
// Being a namespace-scope constant, it registers the reset under this name during static
// initialisation, without any controller having to exist.
const engine::ProcessState::Registration kProcessState("AdController", &AdController::resetProcessState);
}  // namespace
