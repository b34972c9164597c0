#pragma once
#include <string>
#include <vector>

namespace engine {
class Entity;
class Runtime;
}  // namespace engine

namespace velmora {

struct ChestRoomLook;

// The gift cards inside the chest-box panel: the key caption and icons, the coin balance, the
// face-down cards ("GiftCard<i>"), the refill button ("GiftRefillBtn"), the no-thanks button
// ("NoThanksBtn") and the no-video notice.
// `footballPictures`: the shop's football card pictures in shop order, the prize of a gift card.
void buildGiftCardsScreen(engine::Runtime& rt, engine::Entity& panel, const ChestRoomLook& look,
                          const std::vector<std::string>& footballPictures);

}  // namespace velmora
