#pragma once

namespace engine {
class Entity;
class Runtime;
}  // namespace engine

namespace velmora {

struct SplashLook;

// The splash screen: a full-screen backdrop with the logos in their start state and the script
// that animates them. It goes with the scene it is built in.
engine::Entity& buildSplashLogos(engine::Runtime& rt, const SplashLook& look);

}  // namespace velmora
