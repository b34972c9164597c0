#include "engine/core/Runtime.h"
#include "scenes/DelayedSceneLoad.h"
#include "scenes/SceneBuilders.h"
#include "services/AnalyticsManagerDrelvant.h"
#include "services/GameEventManager.h"

namespace velmora {

namespace {
// The plugin scene gives the ad and analytics start-up this long before the game scene loads.
constexpr double kGameSceneDelaySeconds = 3.0;
}  // namespace

void buildPluginScene(engine::Runtime& runtime) {
    // The reporters the game scene talks to; both keep themselves across scene loads.
    runtime.create("GameEventManager").add<GameEventManager>();
    runtime.create("AnalyticsManagerDrelvant").add<AnalyticsManagerDrelvant>();
    runtime.create("LoadSceneManager").add<DelayedSceneLoad>("MainMenu", kGameSceneDelaySeconds);
}

}  // namespace velmora
