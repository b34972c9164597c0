/*
 * Gives each runtime one persistent feed that raises the app-state event, and registers reset()
 * with ProcessState to drop the listeners.
 */
#include "sdk/ads/AppStateEventNotifier.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "sdk/ads/AppStateFeed.h"

namespace {
const engine::ProcessState::Registration kProcessState("sdk::AppStateEventNotifier",
                                                       &sdk::AppStateEventNotifier::reset);
}  // namespace

namespace sdk {

void AppStateEventNotifier::follow(engine::Runtime& runtime) {
    // A second call finds the existing feed and stops, so listeners don't hear one change twice.
    if (runtime.findFirst<AppStateFeed>()) return;
    engine::Entity& feed = runtime.create("AppStateEventNotifier");
    feed.add<AppStateFeed>();
    runtime.markPersistent(feed);
}

}  // namespace sdk
