#include "sdk/ads/AppStateEventNotifier.h"

#include "engine/core/Runtime.h"
#include "sdk/ads/AppStateFeed.h"

namespace sdk {

void AppStateEventNotifier::follow(engine::Runtime& runtime) {
    if (runtime.findFirst<AppStateFeed>()) return;
    engine::Entity& feed = runtime.create("AppStateEventNotifier");
    feed.add<AppStateFeed>();
    runtime.markPersistent(feed);
}

}  // namespace sdk
