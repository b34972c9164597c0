#include "scenes/BuildList.h"

#include "engine/core/Runtime.h"
#include "scenes/SceneBuilders.h"
#include "scenes/level/MatchPatterns.h"
#include "scenes/ui/RateDialogTemplate.h"

namespace velmora {

void registerBuildList(engine::Runtime& runtime) {
    registerMatchPatterns();
    runtime.resources().add(rateDialogTemplate());
    runtime.addScene("ConsentScene", buildConsentScene);
    runtime.addScene("PluginScene", buildPluginScene);
    runtime.addScene("MainMenu", buildMainMenuScene);
    // Last, so the start-up never passes through it; `--scene PrototypeLevel` opens it.
    runtime.addScene("PrototypeLevel", buildPrototypeLevelScene);
}

}  // namespace velmora
