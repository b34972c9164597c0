#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "sdk/ads/AdTestCard.h"
#include "sdk/ads/MediationTypes.h"
#include "sdk/common/SdkProfile.h"

namespace sdk {

// In-process stand-in of the ad mediation SDK, with the surface the ad controller calls: the
// integration check and version, the ad-quality module, consent and metadata pairs, the
// pause-during-ads switches and the application-pause hook, initialisation, the self-loading
// rewarded video and impression data. Interstitials are objects of their own
// (MediationInterstitialAd). Behaviour comes from the profile; every call and callback is
// journaled under "mediation". Process-wide, as the real one is; reset() starts a fresh process.
class MediationSdk {
  public:
    static constexpr const char* kJournalName = "mediation";

    static MediationSdk& get();
    static void reset();

    void setProfile(MediationProfile profile) { profile_ = std::move(profile); }
    const MediationProfile& profile() const { return profile_; }
    // Headless nobody presses the close button: the card closes after the profile's time.
    void setClosesByItself(bool on) { closesByItself_ = on; }

    // --- start-up ---
    void validateIntegration();
    std::string version();
    void initAdQuality(const std::string& appKey);
    void setPauseGameWhileAdShows(bool on);  // the current interface's switch
    void setMetaData(const std::string& key, const std::string& value);
    void setLegacyPauseGame(bool on);  // the legacy interface's switch
    void setConsent(bool granted);
    // Starts the SDK once; a later call announces the formats the first one did not name.
    void init(const std::string& appKey, const std::string& userId, const std::vector<std::string>& adFormats);
    void initLegacy(const std::string& appKey);
    void onApplicationPause(bool paused);

    engine::Event<> initSucceeded;
    engine::Event<const MediationError&> initFailed;

    // --- the rewarded video, which loads itself once the SDK is initialised ---
    bool isRewardedVideoAvailable();
    void showRewardedVideo(const std::string& placement = {});
    engine::Event<const MediationAdInfo&> rewardedAvailable;
    engine::Event<> rewardedUnavailable;
    engine::Event<const MediationAdInfo&> rewardedOpened;
    engine::Event<const MediationAdInfo&> rewardedRewarded;
    engine::Event<const MediationAdInfo&> rewardedClosed;
    engine::Event<const MediationError&, const MediationAdInfo&> rewardedShowFailed;
    engine::Event<const MediationAdInfo&> rewardedClicked;

    engine::Event<const MediationImpressionData&> impressionDataReady;

    // --- what tests and the interstitial objects look at ---
    bool initialised() const { return initialised_; }
    bool consent() const { return consent_; }
    const std::vector<std::pair<std::string, std::string>>& metaData() const { return metaData_; }
    bool fullScreenShowing() const { return card_.get() != nullptr; }
    AdTestCard* card() const { return card_.get(); }
    // Shows a full-screen card and holds the game while it is up when a pause switch is on;
    // false (and nothing shown) while another one is up.
    bool presentFullScreen(const std::string& kind, bool rewarded, const MediationProfile::FullScreen& format,
                           std::function<void()> onEarned, std::function<void(bool earned)> onClosed);
    std::weak_ptr<void> life() const { return life_; }
    void reportImpression(const std::string& adUnitId, const std::string& format);

  private:
    MediationSdk();
    void loadRewarded(double afterSeconds);
    MediationAdInfo rewardedInfo() const;

    MediationProfile profile_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool closesByItself_ = true;
    bool initialised_ = false;
    bool initStarted_ = false;
    bool rewardedAnnounced_ = false;  // the rewarded format was named at Init (at once or later)
    bool consent_ = false;
    bool pauseWhileAdShows_ = false;
    bool legacyPause_ = false;
    std::string appKey_;
    std::vector<std::pair<std::string, std::string>> metaData_;
    bool rewardedReady_ = false;
    bool rewardedLoading_ = false;
    engine::Handle<AdTestCard> card_;
    double heldTimeScale_ = 1.0;
    bool holding_ = false;
};

}  // namespace sdk
