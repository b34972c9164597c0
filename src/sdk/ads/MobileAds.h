#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "sdk/ads/MobileAdsProfile.h"
#include "sdk/ads/MobileAdsTypes.h"
#include "sdk/ads/RequestConfiguration.h"

namespace sdk {

// In-process stand-in of the mobile ads SDK: initialisation with per-adapter statuses and the two
// start-up switches. Its full-screen ads are objects of their own (MobileInterstitialAd,
// MobileRewardedAd, MobileRewardedInterstitialAd, MobileAppOpenAd) and the app's trips to the
// background come through AppStateEventNotifier. Behaviour comes from the profile; every call and
// callback is journaled under "mobileads". Process-wide, as the real one is; reset() starts a
// fresh process.
class MobileAds {
  public:
    static constexpr const char* kJournalName = "mobileads";
    using InitCompleted = std::function<void(const InitializationStatus&)>;

    static MobileAds& get();
    static void reset();

    void setProfile(MobileAdsProfile profile) { profile_ = std::move(profile); }
    const MobileAdsProfile& profile() const { return profile_; }

    void SetiOSAppPauseOnBackground(bool on);
    void SetRaiseAdEventsOnMainThread(bool on);
    void SetRequestConfiguration(RequestConfiguration configuration);
    const RequestConfiguration& requestConfiguration() const { return requestConfiguration_; }
    // Completes once, after the profile's time; a call after that (or while it runs) hears the
    // same status again. Throws std::runtime_error when the profile says the request throws.
    void Initialize(InitCompleted onComplete);

    bool initialised() const { return initialised_; }
    int initializeCalls() const { return initializeCalls_; }
    bool pausesAppOnBackground() const { return pauseOnBackground_; }
    bool raisesEventsOnMainThread() const { return mainThreadEvents_; }
    std::weak_ptr<void> life() const { return life_; }
    int nextResponseNumber() { return ++responses_; }

  private:
    MobileAds() = default;
    InitializationStatus status() const;
    void complete();

    MobileAdsProfile profile_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool started_ = false;
    bool initialised_ = false;
    int initializeCalls_ = 0;
    int responses_ = 0;
    bool pauseOnBackground_ = false;
    bool mainThreadEvents_ = false;
    RequestConfiguration requestConfiguration_;
    std::vector<InitCompleted> waiting_;
};

}  // namespace sdk
