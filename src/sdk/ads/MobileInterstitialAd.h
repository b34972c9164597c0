#pragma once
#include "sdk/ads/MobileFullScreenAd.h"

namespace sdk {

// The mobile ads SDK's interstitial: load one for an ad unit, show it once, destroy it.
class MobileInterstitialAd : public MobileFullScreenAd {
  public:
    static constexpr MobileAdFormat kFormat = MobileAdFormat::Interstitial;
    using Loaded = std::function<void(std::unique_ptr<MobileInterstitialAd>, const AdError*)>;

    static void Load(const std::string& adUnitId, const AdRequest& request, Loaded loaded) {
        loadAs<MobileInterstitialAd>(adUnitId, request, std::move(loaded));
    }
    void Show() { present(nullptr); }

  private:
    friend class MobileFullScreenAd;
    explicit MobileInterstitialAd(ResponseInfo info) : MobileFullScreenAd(kFormat, std::move(info)) {}
};

}  // namespace sdk
