/*
 * Clears, one by one, the static state that the services and the SDK classes keep between runs in
 * one process. Classes with a reset of their own are asked to run it, while lone static fields and
 * handles are set directly. The list is kept by hand: a new process-wide field needs a line here,
 * or its last value carries over into the next run.
 */
#include "services/common/ServicesState.h"

#include "sdk/ads/AppStateEventNotifier.h"
#include "sdk/ads/MediationSdk.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/analytics/AttributionSdk.h"
#include "sdk/analytics/EngineAnalytics.h"
#include "sdk/analytics/SecondAnalyticsSdk.h"
#include "sdk/common/SdkJournal.h"
#include "sdk/consent/ConsentInformation.h"
#include "sdk/engagement/PushMessagingSdk.h"
#include "sdk/remoteconfig/RemoteConfigSdk.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdController.h"
#include "services/ads/AdSequenceFetcher.h"
#include "services/ads/AdmobInitlizationManager.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/ads/DirectAdFormats.h"
#include "services/ads/GenericVariables.h"
#include "services/ads/PluginCallBackManager.h"
#include "services/ads/PluginCallbacksTest.h"
#include "services/ads/RewardManager.h"
#include "services/ads/ScriptedAdRequests.h"
#include "services/ads/TestingAds.h"
#include "services/analytics/ByteBrewAnalyticsManager.h"
#include "services/analytics/GameEventManager.h"
#include "services/analytics/TavixAnalysisManager.h"
#include "services/analytics/TavixByteBrewAnalyticsManager.h"
#include "services/consent/GoogleAppTracking.h"
#include "services/engagement/TavixSessionAnalyticsManager.h"
#include "services/remoteconfig/FirebaseDataFetcher.h"
#include "store/GameConstants.h"

void ServicesState::reset() {
    // Other services write into these statics; the interstitial spacing `adDelay`, for one, can
    // come from a remote key.
    AdConstants::reset();
    AdController::resetProcessState();
    DirectAdFormats::setLive(nullptr);
    GenericVariables::reset();
    PluginCallBackManager::resetProcessState();
    RewardManager::resetProcessState();
    AdSequenceFetcher::remoteSource = nullptr;
    ScriptedAdRequests::set({});
    AdmobInitlizationManager::admobSdkInitializationAddition.clear();
    AppOpenAdManager::resetProcessState();
    sdk::MediationSdk::reset();
    sdk::MobileAds::reset();
    sdk::AppStateEventNotifier::reset();
    TavixAnalysisManager::resetProcessState();
    // Also registered with `engine::ProcessState`. Running it twice does no harm, since it just
    // empties a handle and an event.
    TavixByteBrewAnalyticsManager::resetProcessState();
    ByteBrewAnalyticsManager::resetProcessState();
    GameEventManager::Instance.reset();
    sdk::AnalyticsSdk::reset();
    sdk::AttributionSdk::reset();
    sdk::SecondAnalyticsSdk::reset();
    sdk::EngineAnalytics::reset();
    sdk::ConsentInformation::reset();
    // Belongs with the `MobileAds` reset above: `initialisation` is process-wide, and left at
    // `done` it would make the next run skip `Initialize` on an SDK that has been reset.
    GpAppTrackingg::GoogleAppTracking::resetProcessState();
    TestingAds::panelRequested = false;
    PluginCallbacksTest::instance = nullptr;
    sdk::RemoteConfigSdk::reset();
    sdk::PushMessagingSdk::reset();
    FirebaseDataFetcher::Instance.reset();
    TavixSessionAnalyticsManager::resetProcessState();
    // Comes after the other SDK resets, so entries made while they run would be dropped as well.
    sdk::SdkJournal::reset();
    velmora::GameConstants::RewardAdIndex = -1;
}
