#pragma once

namespace engine {
class Entity;
class Runtime;
}  // namespace engine

namespace velmora {

struct TutorialLook;

// Puts the hints on the game scene's "Tutorial" object, which becomes their screen overlay: the
// swipe hand resting over the kicker, the hint text, and the camera hand swaying side to side.
// Nothing of it takes a touch, so a swipe that starts under the hand still reaches the kicker.
void buildTutorialHints(engine::Runtime& rt, engine::Entity& tutorial, const TutorialLook& look);

}  // namespace velmora
