#include "services/ads/AppOpenAdLauncher.h"

#include "engine/platform/Log.h"
#include "sdk/ads/AppStateEventNotifier.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdmobInitlizationManager.h"
#include "services/ads/AppOpenAdManager.h"

namespace TavixAdmobOpenAds {

void AppOpenAdLauncher::onStart() {
    AppOpenAdManager::Instance().launcherShowOnOpen = showShowOpenAdOnOpen;
    AdmobInitlizationManager::admobSdkInitializationAddition.add(this, &AppOpenAdLauncher::LoadAd);
    signals_.add(AdConstants::consentAnsweredLate, this, &AppOpenAdLauncher::LoadAfterLateConsent);
    switch (callStyle) {
        case AppOpenShowCallStyle::AppState:
            sdk::AppStateEventNotifier::follow(runtime());
            signals_.add(sdk::AppStateEventNotifier::AppStateChanged, this, &AppOpenAdLauncher::OnAppStateChanged);
            break;
        case AppOpenShowCallStyle::AppPause:
            signals_.add(runtime().onApplicationPause, this, &AppOpenAdLauncher::OnApplicationPause);
            break;
        case AppOpenShowCallStyle::AppFocus:
            signals_.add(runtime().onApplicationFocus, this, &AppOpenAdLauncher::OnApplicationFocus);
            break;
    }
}

void AppOpenAdLauncher::onDestroy() { signals_.release(); }

void AppOpenAdLauncher::LoadAd() { AppOpenAdManager::Instance().LoadAOA(); }

// The cold start is long past when a late answer comes: the ad it loads waits for the next return
// to the game instead of covering play.
void AppOpenAdLauncher::LoadAfterLateConsent() {
    AppOpenAdManager& manager = AppOpenAdManager::Instance();
    manager.showShowOpenAdOnOpen = false;
    manager.LoadAOA();
}

// Coming back from one of the game's own ads shows nothing, and only that one return is skipped.
void AppOpenAdLauncher::resumeRule() {
    if (AppOpenAdManager::ConfigResumeApp && !AdConstants::resumeFromAds)
        AppOpenAdManager::Instance().ShowAdIfAvailable();
    AdConstants::resumeFromAds = false;
}

void AppOpenAdLauncher::OnAppStateChanged(sdk::AppState state) {
    engine::Log::info(std::string("App State changed to : ") + sdk::appStateName(state));
    if (state == sdk::AppState::Foreground) resumeRule();
}

void AppOpenAdLauncher::OnApplicationPause(bool paused) {
    if (!paused) resumeRule();
}

void AppOpenAdLauncher::OnApplicationFocus(bool focused) {
    if (focused) resumeRule();
}

}  // namespace TavixAdmobOpenAds
