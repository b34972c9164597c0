#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "sdk/remoteconfig/RemoteConfigValue.h"
#include "services/ads/AdController.h"
#include "services/remoteconfig/RemoteConfigVariable.h"

// The remote-configuration store: typed variables filled from a fetched set by exact name,
// mirrored into the settings store and read back by name. It takes its set from the hub's relay
// through the ad controller (`hasPluginRemoteConfig`) or from a fetch of its own, which reports
// its progress to the engine's analytics. Lives for the process.
//
// The mirrors live under "remote." + the variable's name, never under the bare name: a remote key
// that happens to be one of the player's own settings ("coins", "ADS_KEY") must not overwrite it.
class FirebaseDataFetcher : public engine::Component {
  public:
    static inline const std::string kMirrorPrefix = "remote.";
    static inline const std::string kStatusEvent = "REMOTE_CONFIG";
    static inline const std::string kStatusParameter = "FETCHING_STATS_REMOTE_CONFIG";

    static inline engine::Handle<FirebaseDataFetcher> Instance;

    bool hasPluginRemoteConfig = false;
    std::vector<RemoteConfigVariable> remoteConfigVariables;
    sdk::RemoteConfigValues fetchValue;  // the last set received
    engine::SceneEvent onDataFetchedComplete{"FirebaseDataFetcher.onDataFetchedComplete"};
    engine::SceneEvent onDataFetchedFailed{"FirebaseDataFetcher.onDataFetchedFailed"};

    void onWake() override;
    void onEnable() override;
    void onDestroy() override;

    // The hub's relayed set; ignored unless `hasPluginRemoteConfig`.
    void FirebaseRemoteConfigSuccess(const AdController::RemoteValues& keyValues);
    // The store's own fetch, only without `hasPluginRemoteConfig`; never retried by itself.
    void FetchFireBase();
    // Fills every variable whose name a key matches exactly (the first of that name). A value that
    // cannot be read in its variable's form is logged and skipped; the other keys still fill.
    // Raises onDataFetchedComplete after every pass.
    void FetchKeysFromFirebase(const sdk::RemoteConfigValues& newValue);

    // The first variable of that exact name's field, whatever its type; the default when none.
    int getIntRemoteConfigValue(const std::string& target) const;
    std::string getStringRemoteConfigValue(const std::string& target) const;
    bool getBoolRemoteConfigValue(const std::string& target) const;
    std::string getJasonRemoteConfigValue(const std::string& target) const;

    // Every variable back from its mirror, its current value the default.
    void updateDataFromPref();

    static std::string mirrorKey(const std::string& variableName) { return kMirrorPrefix + variableName; }

    const engine::OpTable* operations() const override;

  private:
    const RemoteConfigVariable* find(const std::string& target) const;
    void store(RemoteConfigVariable& variable, const sdk::RemoteConfigValue& value);
    void report(const std::string& status);
};
