#pragma once
#include "sdk/ads/MobileFullScreenAd.h"

namespace sdk {

// The mobile ads SDK's rewarded interstitial: shown without an opt-in, it still earns a reward.
class MobileRewardedInterstitialAd : public MobileFullScreenAd {
  public:
    static constexpr MobileAdFormat kFormat = MobileAdFormat::RewardedInterstitial;
    using Loaded = std::function<void(std::unique_ptr<MobileRewardedInterstitialAd>, const AdError*)>;

    static void Load(const std::string& adUnitId, const AdRequest& request, Loaded loaded) {
        loadAs<MobileRewardedInterstitialAd>(adUnitId, request, std::move(loaded));
    }
    void Show(std::function<void(const Reward&)> onEarned) { present(std::move(onEarned)); }

  private:
    friend class MobileFullScreenAd;
    explicit MobileRewardedInterstitialAd(ResponseInfo info) : MobileFullScreenAd(kFormat, std::move(info)) {}
};

}  // namespace sdk
