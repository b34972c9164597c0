#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Subscriptions.h"
#include "engine/platform/WallClock.h"
#include "sdk/ads/MediationBannerAd.h"
#include "services/ads/AdType.h"
#include "services/ads/BannerAdTypes.h"
#include "services/remoteconfig/RemoteValues.h"

namespace sdk {
class MediationBannerAd;
class MediationInterstitialAd;
struct MediationAdInfo;
struct MediationError;
struct MediationImpressionData;
}  // namespace sdk

class DirectAdFormats;
class InappReviewManager;

// The one component through which the game asks for ads. It lives in the plugin scene for the
// whole process and is reached through `instance`. Screens call ShowAd with an AdType and learn
// the outcome of a rewarded request only from the static events: every rewarded request ends in
// exactly one of gaveRewardMethod, cancelRewardedAdMethod or noRewardedVideoMethod.
// Behind it the mediated interstitial and rewarded video run over the mediation SDK; the kinds of
// the direct formats go to DirectAdFormats.
class AdController : public engine::Component {
  public:
    using RemoteValues = ::RemoteValues;

    // The live controller: set by the first controller that wakes, never cleared.
    static inline engine::Handle<AdController> instance;
    // `instance`, logging an error when there is none.
    static AdController* Instance();

    // The store-review requester on the controller's own object, found or added at wake-up.
    engine::Handle<InappReviewManager> iapInstance;

    // Scene switches (code defaults).
    bool dontDestroyOnLoad = true;
    bool callOnlyAdmob = false;
    bool callAdmobIntersititialOnFail = false;
    bool CallLpIntersititial = false;
    bool CallLpIntersititialAndAdmobIntersititial = false;
    bool CallAdmobReward = false;
    bool shouldResetIntersititialTimeOnReward = false;
    bool showBannerOnIntialization = false;
    bool isAdaptiveBanner = false;
    bool shouldBannerIgnoreNotchArea = false;  // passed on as the banner's respect-safe-area flag
    bool showBannerOnLoadSuccess = false;      // the banner displays itself whenever it loads
    sdk::BannerPosition bannerPosition = sdk::BannerPosition::BottomCenter;

    // The static events' delegate types. A raise with no listener does nothing.
    using rewardedVideoWatched = engine::Event<>;
    using NoRewardedAd = engine::Event<>;
    using cancelRewardedAd = engine::Event<>;
    using reviewDialog = engine::Event<>;
    using FirebaseRemoteConfig = engine::Event<const RemoteValues&>;
    using SoundDelegate = engine::Event<bool>;
    using bannerLoadingFailed = engine::Event<>;
    using bannerLoadingSuccessful = engine::Event<>;
    using rewardedAdLoad = engine::Event<>;
    using rewardedAdLoadFailed = engine::Event<>;
    using rewardedAdShowing = engine::Event<>;
    using rewardedAdShowingFailed = engine::Event<>;

    static inline rewardedVideoWatched gaveRewardMethod;
    static inline NoRewardedAd noRewardedVideoMethod;
    static inline cancelRewardedAd cancelRewardedAdMethod;
    static inline reviewDialog reviewDialogMethod;
    static inline FirebaseRemoteConfig onFirebaseRemoteConfigSuccess;
    static inline SoundDelegate updateGameSoundMethod;
    static inline bannerLoadingFailed bannerLoadingFailedMethod;
    static inline bannerLoadingSuccessful bannerLoadingSuccessfulMethod;
    static inline rewardedAdLoad rewardedAdLoadMethod;
    static inline rewardedAdLoadFailed rewardedAdLoadFailedMethod;
    static inline rewardedAdShowing rewardedAdShowingMethod;
    static inline rewardedAdShowingFailed rewardedAdShowingFailedMethod;

    AdController();
    ~AdController() override;

    // --- request entries ---
    void ShowAd(AdType type);
    void LoadAd(AdType type);
    void ShowBannerAd(BannerAdTypes type);
    void HideBannerAd(BannerAdTypes type);
    void DestroyBannerAd(BannerAdTypes type);
    void UpdateGameSound(bool status);
    void UpdateGame_Sounds_Banners(bool status) { UpdateGameSound(status); }
    void OnFirebaseCompleteFetching(const RemoteValues& fetchValue);

    // --- start-up and lifecycle ---
    void onWake() override;
    void onStart() override;
    void StartAdController();
    void PromptRateMenu(bool ratePopUp = false);

    // --- interstitials and the reward substitute ---
    void LoadInterstitial();
    void ShowInterstitial(bool shouldUseAdDelay = true);
    void ResetInterstitialTime();
    void InitializeInterstitialAds();
    void ShowSecondInterstitial();
    void LoadSecondInterstitial();
    void SecondInitializeInterstitialAds() {}
    void ResetSecondInterstitialTime() {}

    // --- the mediated banner ---
    void ShowBanner();
    void LoadBanner();
    void HideBanner();
    void ToggleBannerVisibility(bool show);
    bool IsBannerAdAvailable() const;
    bool IsBannerAdReadyToLoad() const;
    void LoadMrecBanner() {}
    void HideMrecBanner() {}
    void ToggleMrecBannerVisibility(bool) {}
    bool IsMrecBannerAdAvailable() const { return false; }
    bool IsMrecBannerAdReadyToLoad() const { return false; }

    // --- rewarded videos and the reward decision ---
    bool IsRewardedAdAvailable();
    void ShowRewardedAd();
    void ResetRewardedTime();
    void DecideForReward();
    void GaveReward();
    void CancelReward();
    void NoAdAvailable();

    const engine::OpTable* operations() const override;

    // What tests read.
    sdk::MediationInterstitialAd* interstitialAd() const { return interstitialAd_.get(); }
    bool isInterstitialAdisbeingLoaded = false;
    int interstitialRetryAttempt = 0;
    sdk::MediationBannerAd* bannerAd() const { return bannerAd_.get(); }
    // The banner is on screen: set when it is displayed, cleared when hidden, failed or replaced.
    bool isBannerAdShowing = false;
    bool isBannerAdisbeingLoaded = false;
    int bannerRetryAttempt = 0;
    bool canDestoryBanner = true;  // no banner load has succeeded yet, so failures are retried
    engine::WallClock::Instant currentTime_Interstitial{};
    engine::WallClock::Instant currentTime_Rewarded = engine::WallClock::Instant::min();
    bool rewardedRequestOpen() const { return rewardedRequestOpen_; }

    // The controller's process-wide state back to a fresh launch (in-process tests).
    static void resetProcessState();

  private:
    engine::WallClock::Instant now() const;
    void setPrivacyMetaData();
    void onConsentAnsweredLate();
    void onBannerWithdrawn();
    DirectAdFormats* direct() const;
    bool directShow(AdType type, bool shouldUseAdBreak);
    void directLoad(AdType type);
    void takeRewardedFallBack();
    void substituteUnavailable();
    void endRewardedRequest(const char* outcome, engine::Event<>& event);
    double backOffSeconds() const;
    void ShowMrecBanner();
    void removeBanner(BannerAdTypes type, void (DirectAdFormats::*directOperation)(BannerAdTypes));

    // Mediation SDK handlers.
    void OnApplicationPause(bool paused);
    void SdkInitializationCompletedEvent();
    void SdkInitializationFailedEvent(const sdk::MediationError& error);
    void ImpressionDataReadyEvent(const sdk::MediationImpressionData& impressionData);
    void RewardedVideoOnAdOpenedEvent(const sdk::MediationAdInfo& info);
    void RewardedVideoOnAdAvailable(const sdk::MediationAdInfo& info);
    void RewardedVideoOnAdRewardedEvent(const sdk::MediationAdInfo& info);
    void RewardedVideoOnAdClosedEvent(const sdk::MediationAdInfo& info);
    void RewardedVideoOnAdShowFailedEvent(const sdk::MediationError& error, const sdk::MediationAdInfo& info);
    void RewardedVideoOnAdClickedEvent(const sdk::MediationAdInfo& info);
    void InterstitialOnAdLoadedEvent(const sdk::MediationAdInfo& info);
    void InterstitialOnAdLoadFailed(const sdk::MediationError& error);
    void InterstitialOnAdDisplayedEvent(const sdk::MediationAdInfo& info);
    void InterstitialOnAdDisplayFailedEvent(const sdk::MediationError& error, const sdk::MediationAdInfo& info);
    void InterstitialOnAdClickedEvent(const sdk::MediationAdInfo& info);
    void InterstitialOnAdClosedEvent(const sdk::MediationAdInfo& info);
    void InterstitialOnAdInfoChangedEvent(const sdk::MediationAdInfo& info);
    void BannerOnAdLoadedEvent(const sdk::MediationAdInfo& info);
    void BannerOnAdLoadFailedEvent(const sdk::MediationError& error);
    void BannerOnAdDisplayedEvent(const sdk::MediationAdInfo& info);
    void BannerOnAdDisplayFailedEvent(const sdk::MediationError& error, const sdk::MediationAdInfo& info);
    void BannerOnAdClickedEvent(const sdk::MediationAdInfo&) {}
    void BannerOnAdCollapsedEvent(const sdk::MediationAdInfo& info);
    void BannerOnAdLeftApplicationEvent(const sdk::MediationAdInfo&) {}
    void BannerOnAdExpandedEvent(const sdk::MediationAdInfo& info);

    std::unique_ptr<sdk::MediationInterstitialAd> interstitialAd_;
    std::unique_ptr<sdk::MediationBannerAd> bannerAd_;
    engine::Subscriptions sdkHandlers_;
    bool woke_ = false;
    bool bannerWaitsForConsent_ = false;  // a banner was asked for before any consent answer
    bool rewardedRequestOpen_ = false;    // a rewarded video or its substitute is on its way to an outcome
    static inline bool started_ = false;
};
