#pragma once
#include "sdk/ads/MobileFullScreenAd.h"

namespace sdk {

// The mobile ads SDK's app-open ad, shown when the app opens or comes back to the foreground.
class MobileAppOpenAd : public MobileFullScreenAd {
  public:
    static constexpr MobileAdFormat kFormat = MobileAdFormat::AppOpen;
    using Loaded = std::function<void(std::unique_ptr<MobileAppOpenAd>, const AdError*)>;

    static void Load(const std::string& adUnitId, const AdRequest& request, Loaded loaded) {
        loadAs<MobileAppOpenAd>(adUnitId, request, std::move(loaded));
    }
    void Show() { present(nullptr); }

  private:
    friend class MobileFullScreenAd;
    explicit MobileAppOpenAd(ResponseInfo info) : MobileFullScreenAd(kFormat, std::move(info)) {}
};

}  // namespace sdk
