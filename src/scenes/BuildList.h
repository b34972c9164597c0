#pragma once

namespace engine {
class Runtime;
}

namespace velmora {

// Registers the game's scenes in build order: 0 "ConsentScene", 1 "PluginScene", 2 "MainMenu" and
// 3 "PrototypeLevel", the level with the prototype HUD.
void registerBuildList(engine::Runtime& runtime);

}  // namespace velmora
