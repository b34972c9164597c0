#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/analytics/AnalyticsParameters.h"
#include "sdk/common/SdkProfile.h"

namespace sdk {

// In-process stand-in of the second analytics service: initialisation, custom events, ad events,
// progression events and the service's own remote configuration (load, an "updated" notice,
// reads by key). Every call and callback is journaled under "secondAnalytics"; every event is
// also an `analytics` trace line. Process-wide; reset() starts a fresh process.
class SecondAnalyticsSdk {
  public:
    static constexpr const char* kJournalName = "secondAnalytics";

    enum class AdType { Interstitial, Reward, Banner };
    enum class ProgressionStatus { Started, Completed, Failed, Ended };

    static SecondAnalyticsSdk& get();
    static void reset();

    void setProfile(SecondAnalyticsProfile profile) { profile_ = std::move(profile); }

    // A second call is journaled and otherwise changes nothing.
    void initialize();
    // The library has finished initialising and the service reports itself initialised.
    bool isInitialized() const { return initialized_; }

    // The player's answer on personalised ads; journaled as "SetConsent".
    void setConsent(bool granted);
    bool consent() const { return consent_; }

    void newCustomEvent(const std::string& name, const AnalyticsParameters& parameters = {});
    // An impression's revenue (currency units) from one ad provider and ad unit.
    void trackAdRevenue(AdType type, const std::string& provider, const std::string& adUnitName, double revenue);
    // An ad shown at a location; id and provider only when given.
    void trackAd(AdType type, const std::string& location, const std::string& adId = {},
                 const std::string& provider = {});
    void progression(ProgressionStatus status, const std::string& environment, const std::string& stage);

    void loadRemoteConfig();
    // Called on the main thread each time the remote configuration was updated.
    void onRemoteConfigUpdated(std::function<void()> listener) { updated_ = std::move(listener); }
    // The value's text; none for a key the service does not hold (the fallback is only journaled).
    std::optional<std::string> remoteConfigValue(const std::string& key, const std::string& fallback);

    // Tests: new remote values arrive as a server push would (an "updated" notice follows).
    void serveRemoteValues(std::map<std::string, std::string> values);
    // Tests: every later event throws with this message (empty: none does).
    void failEvents(std::string message) { failEvents_ = std::move(message); }
    int initializeCalls() const { return initializeCalls_; }

  private:
    SecondAnalyticsSdk() = default;
    void send(const std::string& call, const std::string& name, const AnalyticsParameters& parameters);
    void notifyUpdated(double afterSeconds);

    SecondAnalyticsProfile profile_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool initialized_ = false;
    int initializeCalls_ = 0;
    std::function<void()> updated_;
    std::string failEvents_;
    bool consent_ = false;
};

}  // namespace sdk
