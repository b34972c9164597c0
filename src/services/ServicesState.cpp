#include "services/ServicesState.h"

#include "sdk/AnalyticsSdk.h"
#include "sdk/AppStateEventNotifier.h"
#include "sdk/AttributionSdk.h"
#include "sdk/ConsentInformation.h"
#include "sdk/EngineAnalytics.h"
#include "sdk/MediationSdk.h"
#include "sdk/MobileAds.h"
#include "sdk/PushMessagingSdk.h"
#include "sdk/RemoteConfigSdk.h"
#include "sdk/SdkJournal.h"
#include "sdk/SecondAnalyticsSdk.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/AdSequenceFetcher.h"
#include "services/AdmobInitlizationManager.h"
#include "services/AppOpenAdManager.h"
#include "services/ByteBrewAnalyticsManager.h"
#include "services/DirectAdFormats.h"
#include "services/FirebaseDataFetcher.h"
#include "services/GameEventManager.h"
#include "services/GenericVariables.h"
#include "services/GoogleAppTracking.h"
#include "services/PluginCallBackManager.h"
#include "services/PluginCallbacksTest.h"
#include "services/RewardManager.h"
#include "services/ScriptedAdRequests.h"
#include "services/TavixAnalysisManager.h"
#include "services/TavixByteBrewAnalyticsManager.h"
#include "services/TavixSessionAnalyticsManager.h"
#include "services/TestingAds.h"
#include "store/GameConstants.h"

void ServicesState::reset() {
    AdConstants::reset();
    AdController::resetProcessState();
    DirectAdFormats::setLive(nullptr);
    GenericVariables::reset();
    PluginCallBackManager::resetProcessState();
    // Also drops the pending reward action, so one requested in the last run cannot be paid out in
    // the next.
    RewardManager::resetProcessState();
    AdSequenceFetcher::remoteSource = nullptr;
    // ScriptedAdRequests starts its routine whenever this list is not empty, so a list left over
    // would replay its ads in the next run.
    ScriptedAdRequests::set({});
    AdmobInitlizationManager::admobSdkInitializationAddition.clear();
    AppOpenAdManager::resetProcessState();
    sdk::MediationSdk::reset();
    sdk::MobileAds::reset();
    sdk::AppStateEventNotifier::reset();
    // Empties the hub's static handle, so its ready() answers false until a new hub wakes.
    TavixAnalysisManager::resetProcessState();
    TavixByteBrewAnalyticsManager::resetProcessState();
    ByteBrewAnalyticsManager::resetProcessState();
    GameEventManager::Instance.reset();
    sdk::AnalyticsSdk::reset();
    sdk::AttributionSdk::reset();
    sdk::SecondAnalyticsSdk::reset();
    sdk::EngineAnalytics::reset();
    sdk::ConsentInformation::reset();
    GpAppTrackingg::GoogleAppTracking::resetProcessState();
    TestingAds::panelRequested = false;
    // The handle is static and outlives scene loads; clearing it does not destroy the component it
    // pointed to.
    PluginCallbacksTest::instance = nullptr;
    sdk::RemoteConfigSdk::reset();
    sdk::PushMessagingSdk::reset();
    FirebaseDataFetcher::Instance.reset();
    TavixSessionAnalyticsManager::resetProcessState();
    // Comes after the other SDK resets, so that anything they might write to the journal is
    // cleared as well.
    sdk::SdkJournal::reset();
    velmora::GameConstants::RewardAdIndex = -1;
}
