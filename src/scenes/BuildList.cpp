#include "scenes/BuildList.h"

#include "engine/core/Runtime.h"
#include "scenes/SceneBuilders.h"

namespace velmora {

void registerBuildList(engine::Runtime& runtime) {
    runtime.addScene("ConsentScene", buildConsentScene);
    runtime.addScene("PluginScene", buildPluginScene);
    runtime.addScene("MainMenu", buildMainMenuScene);
}

}  // namespace velmora
