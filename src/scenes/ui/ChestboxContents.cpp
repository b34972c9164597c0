/*
 * Chooses one of two chest screens from the look, with the chest room as the fallback for every
 * value but GiftCards, and adds the hidden card list in both cases.
 */
#include "scenes/ui/ChestboxContents.h"

#include "game/data/ChestRoomLook.h"
#include "scenes/ui/ChestCardList.h"
#include "scenes/ui/ChestRoomScreen.h"
#include "scenes/ui/GiftCardsScreen.h"

namespace velmora {

void buildChestboxContents(engine::Runtime& rt, engine::Entity& panel, const ChestRoomLook& look,
                           engine::Component* leave, const std::vector<std::string>& footballPictures) {
    if (look.chestboxScreen == ChestRoomLook::Screen::GiftCards) {
        buildGiftCardsScreen(rt, panel, look, footballPictures);
    } else {
        buildChestRoomScreen(rt, panel, look, leave);
    }
    buildChestCardList(rt, panel, look);
}

}  // namespace velmora
