#pragma once
#include "sdk/ads/MobileAdsTypes.h"
#include "services/ads/AppOpenShowCallStyle.h"
#include "store/GenericSingletonClass.h"

namespace TavixAdmobOpenAds {

// Starts the first app-open load once the mobile ads SDK is ready and turns the app's return to
// the foreground into a show request, unless the app is coming back from one of the game's own
// full-screen ads.
class AppOpenAdLauncher : public GenericSingletonClass<AppOpenAdLauncher> {
  public:
    AppOpenShowCallStyle callStyle = AppOpenShowCallStyle::AppState;
    bool showShowOpenAdOnOpen = true;

    void onStart() override;
    void onDestroy() override;
    void LoadAd();

  private:
    void resumeRule();
    void OnAppStateChanged(sdk::AppState state);
    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool focused);
    void LoadAfterLateConsent();

    engine::Subscriptions signals_;
};

}  // namespace TavixAdmobOpenAds
