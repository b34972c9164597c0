#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "services/ads/DirectAdFormats.h"

namespace sdk {
class MobileFullScreenAd;
class MobileInterstitialAd;
class MobileRewardedAd;
struct AdError;
struct AdValue;
struct Reward;
}  // namespace sdk

// The ad kinds the ad controller hands to the mobile ads SDK directly: an interstitial, which also
// stands in for a rewarded video when the mediated side has none, and a rewarded ad. Both are
// preloaded once the SDK is ready and reloaded after every show or failure with a back-off.
// Results reach the game only through AdController's reward decision and events: a rewarded
// request taken here ends in exactly one of its outcomes.
class AdmobAdController : public engine::Component, public DirectAdFormats {
  public:
    static inline engine::Handle<AdmobAdController> Instance;

    // Settings (code defaults).
    int lowMemoryLimit = 2048;  // MB: no loads on a device with this much system memory or less
    bool shouldLoadIntersititialOnInitilization = true;
    bool shouldLoadRewardOnInitilization = true;
    bool shouldAdDelay = false;  // space interstitials, counting from the last close
    bool shouldCallStaticOnFail = false;
    bool shouldCallRewardedIntersititialOnFail = false;

    // Run-time state.
    bool isLoadingAdmobInterstitialAd = false;
    int interstitialRetryAttempt = 0;
    bool isRewardedAdAdBeingLoaded = false;
    int rewardRetryAttempt = 0;
    sdk::MobileInterstitialAd* interstitialAdmobAd() const { return interstitial_.get(); }
    sdk::MobileRewardedAd* rewardedAd() const { return rewarded_.get(); }

    AdmobAdController();
    ~AdmobAdController() override;

    bool showAd(AdType ad, bool shouldUseAdBreak) override;
    void loadAd(AdType ad) override;
    void ShowBannerAd(BannerAdTypes type) override;
    void HideBannerAd(BannerAdTypes type) override;
    void DestroyBannerAd(BannerAdTypes type) override;

    bool isIntersitialAvaiable() const;
    bool isAdmobRWAdAvailable() const;

    // The preload, on the SDK's ready event.
    void LoadAd();
    void LoadAdmobInterstitialAd();
    void LoadRewardedAd();
    static std::string GetCurrentaAdmobInterstitialAdID();
    static std::string GetCurrentRewardedAdID();

    void onWake() override;
    void onStart() override;
    void onDestroy() override;
    void onConsentAnsweredLate();
    const engine::OpTable* operations() const override;

  private:
    bool lowOnMemory() const;
    bool mayLoad(const char* format) const;
    bool showAdmobInterstitialAd(bool shouldUseAdBreak);
    bool substituteFallBack(bool forReward);
    bool showRewardedAd();
    void reportNoRewardedAd();
    void reportPaid(const char* kind, const sdk::MobileFullScreenAd& ad, const sdk::AdValue& value);

    void onInterstitialLoaded(std::unique_ptr<sdk::MobileInterstitialAd> ad, const sdk::AdError* error);
    void InterstitialPaid(const sdk::AdValue& value);
    void InterstitialClosed();
    void InterstitialShowFailed(const sdk::AdError& error);
    void onRewardedLoaded(std::unique_ptr<sdk::MobileRewardedAd> ad, const sdk::AdError* error);
    void RewardedPaid(const sdk::AdValue& value);
    void RewardedOpened();
    void RewardedEarned(const sdk::Reward& reward);
    void RewardedClosed();
    void RewardedShowFailed(const sdk::AdError& error);

    std::unique_ptr<sdk::MobileInterstitialAd> interstitial_;
    std::unique_ptr<sdk::MobileRewardedAd> rewarded_;
    bool interstitialForReward_ = false;  // the interstitial on screen stands in for a rewarded video
    bool rewardedPending_ = false;        // the rewarded ad on screen has not yet ended its request
};
