#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "sdk/ads/MediationTypes.h"

namespace sdk {

// One mediated interstitial for an ad-unit id: load, show once, then make a new one. Its events
// answer on the main thread; once destroyed (or gone) it answers nothing more, so the handlers of
// a replaced object stop.
class MediationInterstitialAd {
  public:
    explicit MediationInterstitialAd(std::string adUnitId);
    ~MediationInterstitialAd();
    MediationInterstitialAd(const MediationInterstitialAd&) = delete;
    MediationInterstitialAd& operator=(const MediationInterstitialAd&) = delete;

    const std::string& adUnitId() const { return adUnitId_; }
    void loadAd();
    bool isAdReady() const;
    void showAd(const std::string& placement = {});
    void destroyAd();
    bool destroyed() const { return !life_; }

    engine::Event<const MediationAdInfo&> loaded;
    engine::Event<const MediationError&> loadFailed;
    engine::Event<const MediationAdInfo&> displayed;
    engine::Event<const MediationError&, const MediationAdInfo&> displayFailed;
    engine::Event<const MediationAdInfo&> clicked;
    engine::Event<const MediationAdInfo&> closed;
    engine::Event<const MediationAdInfo&> infoChanged;

  private:
    MediationAdInfo info() const { return {adUnitId_, "interstitial"}; }
    void answer(std::function<void()> fn);

    std::string adUnitId_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool loading_ = false;
    bool ready_ = false;
    bool shown_ = false;
};

}  // namespace sdk
