#pragma once

namespace engine {
class Entity;
class Runtime;
}  // namespace engine

namespace velmora {

class LevelCompleteScript;

// The gift-ball progress of the level-complete screen, in the reward card's place: the ball to be
// won, its bar and figure, and the fill, equip and no-thanks buttons. Hidden until the screen
// shows it.
void buildGiftProgressView(engine::Runtime& rt, engine::Entity& panel, LevelCompleteScript& screen);

}  // namespace velmora
