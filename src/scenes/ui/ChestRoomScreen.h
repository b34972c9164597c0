#pragma once

namespace engine {
class Component;
class Entity;
class Runtime;
}  // namespace engine

namespace velmora {

struct ChestRoomLook;

// The chest room inside the chest-box panel: the best prize, the key icons, the chests with the
// prize displays under them, the triple-keys offer ("Keys3xButton") and the continue button
// ("ChestContinueBtn"). Chest b is the button "ChestBox<b>". Continue runs `leave`'s operation
// "NextBtn" after the room's own handler.
void buildChestRoomScreen(engine::Runtime& rt, engine::Entity& panel, const ChestRoomLook& look,
                          engine::Component* leave);

}  // namespace velmora
