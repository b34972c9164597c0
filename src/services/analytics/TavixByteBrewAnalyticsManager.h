#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Drives the second analytics service from the plugin scene: initialises it when it wakes, loads
// the service's remote configuration once its library is ready (retrying every 5 s), can take
// the interstitial spacing AdConstants::adDelay from a remote key, and sends the ad-revenue
// events the analytics hub derives from paid impressions.
class TavixByteBrewAnalyticsManager : public engine::Component {
  public:
    static constexpr double kSetupRetrySeconds = 5.0;
    static constexpr int kDefaultTimeDelay = 10;
    // A served spacing is kept inside this range (seconds): 0 would show interstitials back to
    // back, a day would switch them off without saying so.
    static constexpr int kMinTimeDelay = 1;
    static constexpr int kMaxTimeDelay = 600;

    // The manager; each waking copy takes it over.
    static inline engine::Handle<TavixByteBrewAnalyticsManager> instance;
    // Raised whenever the service reports its remote configuration updated.
    using remoteConfigByteBrewFetched = engine::Event<>;
    static inline remoteConfigByteBrewFetched remoteConfigByteBrewFetchedComplete;

    // Scene settings.
    bool shouldUpdateTimeDelay = false;
    std::string timeDelayKey;

    void onWake() override;
    void onDestroy() override;

    // Revenue in currency units, passed on even before the service reports itself initialised.
    void RewardPaidAdImpression(const std::string& provider, const std::string& adapterName, double revenue);
    void InterstitialPaidAdImpression(const std::string& provider, const std::string& adapterName, double revenue);

    void setupRemoteConfig();
    void updatePluginTimeDelay();

    // One remote value, or the default while the library is not ready, for a key the service
    // does not hold, and for a text that does not read as the default's type.
    int getRemoteConfigValue(const std::string& key, int deafultValue) const;
    bool getRemoteConfigValue(const std::string& key, bool deafultValue) const;
    float getRemoteConfigValue(const std::string& key, float deafultValue) const;
    std::string getRemoteConfigValue(const std::string& key, const std::string& deafultValue) const;
    std::string getRemoteConfigValue(const std::string& key, const char* deafultValue) const {
        return getRemoteConfigValue(key, std::string(deafultValue));
    }

    const engine::OpTable* operations() const override;

    static void resetProcessState();

  private:
    bool subscribed_ = false;
};
