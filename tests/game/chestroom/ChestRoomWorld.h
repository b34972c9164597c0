#pragma once
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/UiClipPlayer.h"
#include "game/chestroom/ChestRoomMenumanager.h"
#include "game/screens/ResultScreensWorld.h"
#include "services/ads/AdController.h"
#include "services/ads/PluginCallBackManager.h"

namespace testing_support {

// The shipped game scene after a win with `keys` chest keys, the chest room opened from the
// level-complete screen; `firstVisit` false has the player seen the room before.
struct ChestRoomWorld : ResultScreensWorld {
    velmora::ChestRoomMenumanager* room = nullptr;

    explicit ChestRoomWorld(int keys, bool firstVisit = false, int coins = 0) : ResultScreensWorld(5, coins, keys) {
        if (!firstVisit) velmora::GameConstants::SetIsFirstChestRoomVisit("No");
        win(0);
        frame();
        gm().EnableChestMenu();
        frame();
        room = runtime.findEntity("ChestRoom")->get<velmora::ChestRoomMenumanager>();
    }

    engine::Entity& chest(int b) { return *room->BoxArray[static_cast<std::size_t>(b)].get(); }
    void press(int b) { chest(b).get<engine::Button>()->click(); }
    // The first chest still closed; -1 for none.
    int closedChest() {
        for (std::size_t b = 0; b < room->BoxArray.size(); ++b)
            if (room->BoxArray[b]->activeSelf()) return static_cast<int>(b);
        return -1;
    }
    bool continueShown() { return shown(room->ContinueButton); }
    bool offerLive() { return shown(room->Keys3xButton) && room->Keys3xButton->get<engine::Button>()->interactable; }
    int keyIconsShown() {
        int n = 0;
        for (auto& k : room->KeysArray) n += k->activeSelf() ? 1 : 0;
        return n;
    }
    // The triple-keys video granted: the reward hub fires the slot the room stored.
    void grantTripleKeys() {
        velmora::GameConstants::RewardAdIndex = velmora::ChestRoomMenumanager::kRewardSlot;
        PluginCallBackManager::ChestBoxKeys3xRewardAdComplete_.raise();
    }
    std::string clipOf(int b) { return chest(b).get<engine::UiClipPlayer>()->current(); }
};

}  // namespace testing_support
