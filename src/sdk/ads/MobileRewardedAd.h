#pragma once
#include "sdk/ads/MobileFullScreenAd.h"

namespace sdk {

// The mobile ads SDK's rewarded ad: the earn callback hears when the player has watched enough.
class MobileRewardedAd : public MobileFullScreenAd {
  public:
    static constexpr MobileAdFormat kFormat = MobileAdFormat::Rewarded;
    using Loaded = std::function<void(std::unique_ptr<MobileRewardedAd>, const AdError*)>;

    static void Load(const std::string& adUnitId, const AdRequest& request, Loaded loaded) {
        loadAs<MobileRewardedAd>(adUnitId, request, std::move(loaded));
    }
    void Show(std::function<void(const Reward&)> onEarned) { present(std::move(onEarned)); }

  private:
    friend class MobileFullScreenAd;
    explicit MobileRewardedAd(ResponseInfo info) : MobileFullScreenAd(kFormat, std::move(info)) {}
};

}  // namespace sdk
