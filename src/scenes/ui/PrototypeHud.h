#pragma once

namespace engine {
class Entity;
class Runtime;
}  // namespace engine

namespace velmora {

// The prototype level's HUD: the guide text at the top, the reset button on the left and the next
// button on the right, clear of the kicker's side of the screen.
engine::Entity& buildPrototypeHud(engine::Runtime& rt);

}  // namespace velmora
