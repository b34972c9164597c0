#pragma once

namespace engine {
class Entity;
class Runtime;
}  // namespace engine

namespace velmora {

struct ChestRoomLook;

// The chest-room card list ("ChestCardList"): a hidden panel that lays out closed reward cards
// under its row when shown. No screen opens it yet; it is built so its layout is ready.
engine::Entity& buildChestCardList(engine::Runtime& rt, engine::Entity& parent, const ChestRoomLook& look);

}  // namespace velmora
