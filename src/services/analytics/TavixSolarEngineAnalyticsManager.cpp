/*
 * Publishes the waking component as `instance` and logs an initialisation line. No line here sets
 * `isSdkInitialized` to true, so a further `InitSolarEngine` call by name logs again.
 */
#include "services/analytics/TavixSolarEngineAnalyticsManager.h"

#include "engine/core/NamedOps.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Log.h"

namespace {
const engine::ProcessState::Registration kProcessState("TavixSolarEngineAnalyticsManager",
                                                       [] { TavixSolarEngineAnalyticsManager::instance.reset(); });
}  // namespace

const engine::OpTable* TavixSolarEngineAnalyticsManager::operations() const {
    static const engine::OpTable table = engine::OpTable::of<TavixSolarEngineAnalyticsManager>({
        {"InitSolarEngine", &TavixSolarEngineAnalyticsManager::InitSolarEngine},
    });
    return &table;
}

void TavixSolarEngineAnalyticsManager::onWake() {
    instance = this;
    // Cleared before the call below, which logs only while the flag is false.
    isSdkInitialized = false;
    InitSolarEngine();
}

void TavixSolarEngineAnalyticsManager::InitSolarEngine() {
    if (!isSdkInitialized) engine::Log::info("----Solar Engine SDK Initialization call ------");
}
