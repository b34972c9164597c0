#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "sdk/ads/MobileAdsTypes.h"
#include "store/GenericSingletonClass.h"

// Starts the mobile ads SDK in the plugin scene and tells the direct ad formats when it is ready.
// It waits a moment first, so that the plugin scene's other components have subscribed to the
// ready event before it can fire; the consent scene may have started the SDK already, and this
// asks again in any case.
class AdmobInitlizationManager : public GenericSingletonClass<AdmobInitlizationManager> {
  public:
    using admobSDKInitializationAddition = engine::Event<>;
    // The SDK has reported its initialisation complete, whatever the status. Raised once;
    // a listener that subscribes later never hears it.
    static inline admobSDKInitializationAddition admobSdkInitializationAddition;

    void onStart() override;

  private:
    engine::Routine startUp();
    void InitializeGoogleMobileAds();
    void onInitialised(const sdk::InitializationStatus& status);
    static void setSdkSwitches();

    std::function<void(const sdk::InitializationStatus&)> completed_;
};
