#include "engine/core/Runtime.h"
#include "scenes/GameData.h"
#include "scenes/LoadSceneManager.h"
#include "scenes/SceneBuilders.h"
#include "scenes/ui/AdTestPanelTemplate.h"
#include "scenes/ui/SplashLogos.h"
#include "services/ads/AdController.h"
#include "services/ads/AdSequenceFetcher.h"
#include "services/ads/AdmobAdController.h"
#include "services/ads/AdmobInitlizationManager.h"
#include "services/ads/AppOpenAdLauncher.h"
#include "services/ads/OdeeManager.h"
#include "services/ads/PluginCallBackManager.h"
#include "services/ads/RewardManager.h"
#include "services/ads/ScriptedAdRequests.h"
#include "services/ads/TestingAds.h"
#include "services/analytics/AnalyticsManagerDrelvant.h"
#include "services/analytics/ByteBrewAnalyticsManager.h"
#include "services/analytics/GameEventManager.h"
#include "services/analytics/TavixAnalysisManager.h"
#include "services/analytics/TavixByteBrewAnalyticsManager.h"
#include "services/analytics/TavixFacebookAnalyticsManager.h"
#include "services/analytics/TavixSolarEngineAnalyticsManager.h"
#include "services/engagement/GameNotifications.h"
#include "services/engagement/TavixSessionAnalyticsManager.h"
#include "services/remoteconfig/FirebaseDataFetcher.h"

namespace velmora {

void buildPluginScene(engine::Runtime& runtime) {
    // The splash plays while the services start: its 2.65 s fit the wait for the game scene, and
    // it goes when that scene loads.
    buildSplashLogos(runtime, GameData::get().splash);
    // The analytics hub starts the analytics service; the two second-service managers start the
    // second one, count launches and send the days event. All keep themselves for the process.
    engine::Entity& analytics = runtime.create("TavixAnalysisManager");
    analytics.add<TavixAnalysisManager>();
    analytics.add<TavixFacebookAnalyticsManager>();
    analytics.add<TavixSolarEngineAnalyticsManager>();
    analytics.add<OdeeManager>();
    engine::Entity& second = runtime.create("ByteBrewAnalyticsManager");
    auto& remoteSpacing = second.add<TavixByteBrewAnalyticsManager>();
    remoteSpacing.shouldUpdateTimeDelay = true;
    remoteSpacing.timeDelayKey = "interstitial_time_delay";
    second.add<ByteBrewAnalyticsManager>();
    runtime.markPersistent(second);
    // The reporters the game scene talks to; both keep themselves across scene loads.
    runtime.create("GameEventManager").add<GameEventManager>();
    runtime.create("AnalyticsManagerDrelvant").add<AnalyticsManagerDrelvant>();
    // The ad controller wakes here and starts the mediation SDK; it keeps itself for the process.
    auto& ads = runtime.create("AdController").add<AdController>();
    // The banner spans the screen's width and comes up as soon as it loads.
    ads.isAdaptiveBanner = true;
    ads.showBannerOnLoadSuccess = true;
    // The mobile ads SDK's own formats, which serve the direct kinds and the mediated fall-backs;
    // its start-up waits a moment so both have subscribed to the ready event before it fires.
    engine::Entity& direct = runtime.create("AdmobAdController");
    direct.add<AdmobAdController>();
    runtime.markPersistent(direct);
    runtime.create("AppOpenAdLauncher").add<TavixAdmobOpenAds::AppOpenAdLauncher>();
    runtime.create("AdmobInitlizationManager").add<AdmobInitlizationManager>();
    // Applies the remote pacing record once remote configuration has fetched it.
    engine::Entity& fetcher = runtime.create("AdSequenceFetcher");
    fetcher.add<AdSequenceFetcher>();
    runtime.markPersistent(fetcher);
    // The reward slots' hub and the one-shot reward facade; the facade stays so that a scene
    // change can drop an action whose screen went with it.
    engine::Entity& hub = runtime.create("PluginCallBackManager");
    hub.add<PluginCallBackManager>();
    runtime.markPersistent(hub);
    engine::Entity& facade = runtime.create("RewardManager");
    facade.add<RewardManager>();
    runtime.markPersistent(facade);
    {
        // Remote configuration, session milestones and push: the hub fetches once its start-up
        // has run and relays the values through the ad controller to the store, whose filling
        // hands the pacing record on. Push registration starts with the analytics service too.
        auto& analyticsHub = *analytics.get<TavixAnalysisManager>();
        using Data = FirebaseRemoteData::DataType;
        analyticsHub.remote_Data = {{"AdsSequence", Data::JSON},
                                    {"Android_Ads_Settings", Data::JSON},
                                    {"Low_End_Devices_Ads_Settings", Data::JSON}};
        analyticsHub.remote_Data[1].onFetched.add(&analyticsHub, &TavixAnalysisManager::OnFetchAdsSettings);
        analyticsHub.remote_Data[2].onFetched.add(&analyticsHub, &TavixAnalysisManager::OnFetchLowEndDevicesSettings);
        analyticsHub.OnFirebaseInitialized.bind(analyticsHub, "FetchFireBase");
        engine::Entity& remote = runtime.create("FirebaseDataFetcher");
        auto& store = remote.add<FirebaseDataFetcher>();
        store.hasPluginRemoteConfig = true;
        store.remoteConfigVariables = {{"AdsSequence", false, RemoteConfigVariable::FetchVariableType::JASON}};
        store.onDataFetchedComplete.bind(*fetcher.get<AdSequenceFetcher>(), "fetchOnlineValues");
        engine::Entity& session = runtime.create("TavixSessionAnalyticsManager");
        auto& milestones = session.add<TavixSessionAnalyticsManager>();
        for (bool TavixSessionAnalyticsManager::*on :
             {&TavixSessionAnalyticsManager::for1minutes, &TavixSessionAnalyticsManager::for2minutes,
              &TavixSessionAnalyticsManager::for3minutes, &TavixSessionAnalyticsManager::for4minutes,
              &TavixSessionAnalyticsManager::for5minutes, &TavixSessionAnalyticsManager::for10minutes,
              &TavixSessionAnalyticsManager::for15minutes, &TavixSessionAnalyticsManager::for20minutes,
              &TavixSessionAnalyticsManager::for25minutes, &TavixSessionAnalyticsManager::for30minutes,
              &TavixSessionAnalyticsManager::for35minutes, &TavixSessionAnalyticsManager::for40minutes})
            milestones.*on = true;
        runtime.markPersistent(session);
        engine::Entity& push = runtime.create("GameNotifications");
        analyticsHub.OnFirebaseInitialized.bind(push.add<GameNotifications>(), "InitializeCloudMessage");
        runtime.markPersistent(push);
    }
    if (!ScriptedAdRequests::pending().empty()) runtime.create("ScriptedAdRequests").add<ScriptedAdRequests>();
    // A developer's aid, never in a player's run.
    if (TestingAds::panelRequested) buildAdTestPanel(runtime);
    // The game scene comes 3 s on, once the ad and analytics start-up has had its head start.
    runtime.create("LoadSceneManager").add<LoadSceneManager>();
}

}  // namespace velmora
