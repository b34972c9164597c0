#pragma once
#include "services/ads/AdType.h"
#include "services/ads/BannerAdTypes.h"

// The direct ad formats (the mobile ads SDK's own interstitial, rewarded video and banners) that
// the ad controller hands some kinds and fall-backs to. Until an implementation registers itself
// with setLive, every route to it finds none.
//
// Contract for an implementation: showAd returns true only when it has taken the request; for a
// rewarded kind, or for an interstitial standing in for a rewarded video, it then ends the request
// in exactly one of AdController's DecideForReward, CancelReward or NoAdAvailable. When it returns
// false the controller ends the request itself, so a rewarded request never goes unanswered.
class DirectAdFormats {
  public:
    virtual ~DirectAdFormats() = default;
    virtual bool showAd(AdType type, bool shouldUseAdBreak) = 0;
    virtual void loadAd(AdType type) = 0;
    virtual void ShowBannerAd(BannerAdTypes type) = 0;
    virtual void HideBannerAd(BannerAdTypes type) = 0;
    virtual void DestroyBannerAd(BannerAdTypes type) = 0;

    static DirectAdFormats* live() { return live_; }
    static void setLive(DirectAdFormats* formats) { live_ = formats; }

  private:
    static inline DirectAdFormats* live_ = nullptr;
};
