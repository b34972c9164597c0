#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneEvent.h"
#include "sdk/analytics/AnalyticsParameters.h"
#include "services/ads/AdRevenueRecord.h"
#include "services/ads/AdType.h"
#include "services/ads/BannerAdTypes.h"
#include "services/remoteconfig/FirebaseRemoteData.h"
#include "services/remoteconfig/RemoteValues.h"

namespace sdk {
struct MediationImpressionData;
}  // namespace sdk

// The analytics hub of the plugin scene: starts the analytics service behind the readiness gate
// `sendAnalytics`, logs an event for every ad the ad layer shows, and turns paid impressions of
// both ad paths into revenue events for the analytics service, an ad-revenue record for the
// attribution service and an ad event for the second analytics service. Reached through
// `Instance`; lives for the process.
class TavixAnalysisManager : public engine::Component {
  public:
    // Which revenue event name(s) are logged; the first two are also the events' names.
    enum class PaidAdEvent { ad_impression = 0, new_ad_impression = 1, both = 2 };

    static constexpr double kRetrySeconds = 10.0;
    static constexpr double kRevenueThreshold = 0.01;  // currency units accumulated before a mobile-ads report
    static inline const std::string kRevenueKeyPrefix = "tROAS";

    static inline engine::Handle<TavixAnalysisManager> Instance;
    // `Instance`, logging an error when there is none (the caller then sends nothing).
    static TavixAnalysisManager* instance();
    // The hub exists and its gate is open. Quiet: a game scene started on its own has no hub,
    // and every gated sender asks.
    static bool ready();
    // Raised with the active values each time a fetch has been bound; the ad controller relays
    // them to the remote-configuration store.
    static inline engine::Event<const RemoteValues&> remoteValuesBound;

    PaidAdEvent impressionType = PaidAdEvent::ad_impression;
    // True once the analytics service reported its dependencies available; never set back.
    bool sendAnalytics = false;

    // Raised after every start-up attempt, ready or not. Listeners are wired by the scene; the
    // remote-configuration fetch belongs there, since it needs the dependency check to have run.
    engine::SceneEvent OnFirebaseInitialized{"TavixAnalysisManager.OnFirebaseInitialized"};
    // For remote configuration: raised after a fetch was bound, and after a failed one.
    engine::SceneEvent OnRemoteConfigInitialized{"TavixAnalysisManager.OnRemoteConfigInitialized"};
    // The named items the remote values fill (scene data).
    std::vector<FirebaseRemoteData> remote_Data;

    void onWake() override;
    void onEnable() override;
    void onStart() override;
    void onDestroy() override;

    // One start-up attempt; again by delayed call 10 s after an attempt that did not open the gate.
    void firebaseAnalysis();

    // Fetches the remote values, binds them to `remote_Data` and relays them to the ad controller;
    // a failed fetch is tried again 10 s later. A call while a fetch or its retry is under way
    // does nothing: the start-up event that starts it comes after every start-up attempt.
    void FetchFireBase();
    // Listeners for the ad-settings items' `onFetched`.
    void OnFetchAdsSettings(const FirebaseRemoteData& data);
    void OnFetchLowEndDevicesSettings(const FirebaseRemoteData& data);

    // The ad-shown events: nothing while the gate is closed or for a kind without an event.
    void AdAnalysis(AdType adType);
    void AdAnalysis(BannerAdTypes adType);
    void AdAnalysis(const std::string& adType);

    // A paid impression from either ad path (the record says which). The mobile-ads path sums
    // each kind's revenue until it reaches 0.01 before logging it; the mediation path logs every
    // impression as it comes. Both report each impression to the attribution service and, for
    // rewarded and interstitial ads, to the second analytics service.
    void PaidAdAnalytics(const AdRevenueRecord& record);
    // The mediation SDK's impression record, as the ad controller passes it on.
    void PaidAdAnalytics(const sdk::MediationImpressionData* impressionData);

    // The revenue of one kind accumulated since its last report ("0" when none).
    std::string getAdValue(const std::string& str) const;
    void setAdValue(const std::string& str, const std::string& val);

    const engine::OpTable* operations() const override;

    static void resetProcessState();

  private:
    struct MediationRevenue {
        std::string network, format, instanceName, adUnitName;
        std::optional<double> revenue;  // US dollars
    };
    void mobileAdsRevenue(const AdRevenueRecord& record);
    void mediationRevenue(const MediationRevenue& impression);
    void logRevenueEvents(const sdk::AnalyticsParameters& parameters);
    void dependenciesAnswered(bool available, bool consent);
    static void applyConsent(bool consent);
    void onConsentAnsweredLate();
    void attemptEnded();
    void scheduleRetry();
    void OnApplicationPause(bool paused);
    void bindRemoteData();
    void remoteConfigInitialized();

    int attempts_ = 0;
    bool fetching_ = false;
};
