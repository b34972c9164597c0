#include "sdk/ads/AppStateFeed.h"

#include "engine/core/Runtime.h"
#include "sdk/ads/AppStateEventNotifier.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/common/SdkDelivery.h"
#include "sdk/common/SdkJournal.h"

namespace sdk {

void AppStateFeed::onEnable() {
    background_ = runtime().app().paused() || !runtime().app().focused();
    subscriptions().add(runtime().onApplicationPause, this, &AppStateFeed::onPause);
    subscriptions().add(runtime().onApplicationFocus, this, &AppStateFeed::onFocus);
}

void AppStateFeed::onPause(bool) { update(); }
void AppStateFeed::onFocus(bool) { update(); }

// Losing focus and pausing both send the app to the background, so a trip out is told once
// however many of the two signals it raises.
void AppStateFeed::update() {
    const bool background = runtime().app().paused() || !runtime().app().focused();
    if (background == background_) return;
    background_ = background;
    const AppState state = background ? AppState::Background : AppState::Foreground;
    SdkDelivery::later(0.0, MobileAds::get().life(), [state] {
        SdkJournal::callback(MobileAds::kJournalName, "AppStateChanged", {{"state", appStateName(state)}});
        AppStateEventNotifier::AppStateChanged.raise(state);
    });
}

}  // namespace sdk
