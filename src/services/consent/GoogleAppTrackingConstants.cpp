/*
 * Keeps one flag as an integer in the settings store, saved at every write; only a stored 1 reads
 * as set.
 */
#include "services/consent/GoogleAppTrackingConstants.h"

#include "engine/core/Runtime.h"

void GoogleAppTrackingConstants::setAppTracking(int value) {
    engine::SettingsStore& store = engine::Runtime::current().settings();
    store.setInt(appTrackingKey, value);
    store.save();
}

bool GoogleAppTrackingConstants::hasShownGpAppTrackiing() {
    return engine::Runtime::current().settings().getInt(appTrackingKey, 0) == 1;
}
