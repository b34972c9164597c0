#pragma once
#include <string>
#include <vector>

namespace engine {
class Component;
class Entity;
class Runtime;
}  // namespace engine

namespace velmora {

struct ChestRoomLook;

// Fills the chest-box panel with the chest screen its data names (the chest room or the gift
// cards) and the hidden card list. `leave` is the level-complete screen, whose next-level
// operation the chest room's continue button runs; `footballPictures` the shop's football card
// pictures in shop order, the gift cards' prizes.
void buildChestboxContents(engine::Runtime& rt, engine::Entity& panel, const ChestRoomLook& look,
                           engine::Component* leave, const std::vector<std::string>& footballPictures);

}  // namespace velmora
