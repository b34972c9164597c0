#pragma once

namespace engine {
class Runtime;
}

namespace velmora {

// Each builder fills the scene being loaded; the runtime wakes the components once all exist.
void buildConsentScene(engine::Runtime& runtime);
void buildPluginScene(engine::Runtime& runtime);
void buildMainMenuScene(engine::Runtime& runtime);
// For trying levels: the game scene with the prototype HUD in place of the screens.
void buildPrototypeLevelScene(engine::Runtime& runtime);

}  // namespace velmora
