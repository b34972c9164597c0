/*
 * Keeps one registered copy of a component whose operations are empty, and lists those operations
 * by name. On waking, a copy either registers or destroys its own object, then schedules the
 * initialisation.
 */
#include "services/ads/OdeeManager.h"

#include "engine/core/NamedOps.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"

namespace {
const engine::ProcessState::Registration kProcessState("OdeeManager", [] { OdeeManager::Instance.reset(); });
}  // namespace

const engine::OpTable* OdeeManager::operations() const {
    // The name that onWake passes to invoke has to stay in this table.
    static const engine::OpTable table = engine::OpTable::of<OdeeManager>({
        {"InitializeOdeeSDK", &OdeeManager::InitializeOdeeSDK},
        {"ShowIconAd", &OdeeManager::ShowIconAd},
        {"RemoveAd", &OdeeManager::RemoveAd},
        {"OnInitializationFinished", &OdeeManager::OnInitializationFinished},
        {"SubscribePlacement", &OdeeManager::SubscribePlacement},
    });
    return &table;
}

void OdeeManager::onWake() {
    // Comparing with this keeps an already registered copy from destroying itself.
    if (OdeeManager* live = Instance.get(); live && live != this)
        runtime().destroy(entity());
    else
        Instance = this;
    // Scheduled in both cases; on a copy that goes at the end of the frame it never falls due.
    invoke("InitializeOdeeSDK", kInitDelaySeconds);
}

void OdeeManager::onEnable() {
    subscriptions().add(runtime().onApplicationPause, this, &OdeeManager::OnApplicationPause);
}
