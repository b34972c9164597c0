#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "sdk/ads/MobileAdsProfile.h"
#include "sdk/ads/MobileAdsTypes.h"

namespace sdk {

enum class MobileAdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen };

// What the mobile ads stand-in's full-screen formats share: a load for an ad unit, one show, the
// ad's events and its response information. Events answer on the main thread through the
// dispatcher; once destroyed (or gone) the object answers nothing more, so the handlers of a
// replaced ad stop. The card shown is the mediation stand-in's test card, labelled with the kind,
// so only one full-screen ad of either SDK is ever up.
class MobileFullScreenAd {
  public:
    virtual ~MobileFullScreenAd();
    MobileFullScreenAd(const MobileFullScreenAd&) = delete;
    MobileFullScreenAd& operator=(const MobileFullScreenAd&) = delete;

    MobileAdFormat format() const { return format_; }
    const std::string& adUnitId() const { return info_.adUnitId; }
    ResponseInfo GetResponseInfo() const { return info_; }
    // Loaded, not yet shown and not destroyed.
    bool CanShowAd() const;
    void Destroy();
    bool destroyed() const { return !life_; }
    bool shown() const { return shown_; }

    engine::Event<const AdValue&> OnAdPaid;
    engine::Event<> OnAdImpressionRecorded;
    engine::Event<> OnAdClicked;
    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;
    engine::Event<const AdError&> OnAdFullScreenContentFailed;

    static const char* formatName(MobileAdFormat format);

  protected:
    MobileFullScreenAd(MobileAdFormat format, ResponseInfo info);

    // Shows the card; onEarned (rewarded formats) hears when the countdown ends.
    void present(std::function<void(const Reward&)> onEarned);

    // Asks the SDK for an ad of T's format; the callback gets the ad or the error, later.
    template <class T>
    static void loadAs(const std::string& adUnitId, const AdRequest& request,
                       std::function<void(std::unique_ptr<T>, const AdError*)> loaded) {
        requestLoad(T::kFormat, adUnitId, request,
                    [loaded = std::move(loaded)](const AdError* error, const ResponseInfo& info) {
                        if (error) return loaded(nullptr, error);
                        loaded(std::unique_ptr<T>(new T(info)), nullptr);
                    });
    }

  private:
    using Answer = std::function<void(const AdError* error, const ResponseInfo& info)>;
    static void requestLoad(MobileAdFormat format, const std::string& adUnitId, const AdRequest& request,
                            Answer answer);
    const MobileAdsProfile::FullScreen& settings() const;
    void answer(std::function<void()> fn);
    void failToShow(int code, const std::string& message);

    MobileAdFormat format_;
    ResponseInfo info_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool shown_ = false;
};

}  // namespace sdk
