#include "services/ServicesState.h"

#include "sdk/AppStateEventNotifier.h"
#include "sdk/ConsentInformation.h"
#include "sdk/MediationSdk.h"
#include "sdk/MobileAds.h"
#include "sdk/SdkJournal.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/AdSequenceFetcher.h"
#include "services/AdmobInitlizationManager.h"
#include "services/AppOpenAdManager.h"
#include "services/DirectAdFormats.h"
#include "services/DirectAdPaidEvent.h"
#include "services/GenericVariables.h"
#include "services/GoogleAppTracking.h"
#include "services/PluginCallBackManager.h"
#include "services/PluginCallbacksTest.h"
#include "services/RewardManager.h"
#include "services/ScriptedAdRequests.h"
#include "services/TestingAds.h"
#include "store/GameConstants.h"

void ServicesState::reset() {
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
    DirectAdPaidEvent::adPaid.clear();
    sdk::MediationSdk::reset();
    sdk::MobileAds::reset();
    sdk::AppStateEventNotifier::reset();
    sdk::ConsentInformation::reset();
    GpAppTrackingg::GoogleAppTracking::resetProcessState();
    TestingAds::panelRequested = false;
    PluginCallbacksTest::instance = nullptr;
    sdk::SdkJournal::reset();
    velmora::GameConstants::RewardAdIndex = -1;
}
