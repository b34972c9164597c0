#pragma once
#include "engine/core/Event.h"
#include "sdk/ads/MobileAdsTypes.h"

namespace engine {
class Runtime;
}

namespace sdk {

// The mobile ads SDK's app-state notifier: tells its listeners when the app goes to the
// background and comes back. It follows the application's pause and focus (AppStateFeed): the app
// is in the background while it is paused or has lost focus. Listeners hear it on the main
// thread, after the change, never inside it.
class AppStateEventNotifier {
  public:
    static inline engine::Event<AppState> AppStateChanged;

    // Starts following `runtime`'s application, once per runtime.
    static void follow(engine::Runtime& runtime);
    static void reset() { AppStateChanged.clear(); }
};

}  // namespace sdk
