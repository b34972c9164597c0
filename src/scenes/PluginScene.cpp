#include "engine/core/Runtime.h"
#include "scenes/DelayedSceneLoad.h"
#include "scenes/SceneBuilders.h"

namespace velmora {

namespace {
// The plugin scene gives the ad and analytics start-up this long before the game scene loads.
constexpr double kGameSceneDelaySeconds = 3.0;
}  // namespace

void buildPluginScene(engine::Runtime& runtime) {
    runtime.create("LoadSceneManager").add<DelayedSceneLoad>("MainMenu", kGameSceneDelaySeconds);
}

}  // namespace velmora
