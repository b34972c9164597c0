#pragma once

namespace engine {
class Runtime;
}

namespace velmora {

// Each builder fills the scene being loaded; the runtime wakes the components once all exist.
void buildConsentScene(engine::Runtime& runtime);
void buildPluginScene(engine::Runtime& runtime);
void buildMainMenuScene(engine::Runtime& runtime);

}  // namespace velmora
