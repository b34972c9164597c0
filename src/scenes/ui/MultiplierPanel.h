#pragma once
#include <glm/glm.hpp>

namespace engine {
class Entity;
class Runtime;
}  // namespace engine

namespace velmora {

class LevelCompleteScript;
class RewardPanel;
struct ChestRoomLook;

// The multiplier offer ("MultiplierPanel") centred at `at` on its parent, one row: the five marked slider
// positions with the sweeping marker, and the button ("MultiplierBtn") with its caption and
// amount. The sweep is a looping tween the panel pauses when its button is pressed.
RewardPanel& buildMultiplierPanel(engine::Runtime& rt, engine::Entity& parent, glm::vec2 at,
                                  LevelCompleteScript& screen, const ChestRoomLook& look);

}  // namespace velmora
