/*
 * Reaches the shop through the current game manager's customize panel and hands the unlock to it,
 * so no item is touched here. The operation table makes the same call reachable by name.
 */
#include "game/screens/UnlockAllShortcut.h"

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "game/level/GameManager.h"
#include "game/screens/CustomizeScript.h"

namespace velmora {

void UnlockAllShortcut::UnlockAll() {
    const GameManager* gm = GameManager::instance.get();
    engine::Entity* panel = gm ? gm->uiElements.customizePanel.get() : nullptr;
    // A missing manager, panel or shop component all end here as a null shop.
    CustomizeScript* shop = panel ? panel->get<CustomizeScript>() : nullptr;
    if (!shop) {
        engine::Log::warning("Unlock all: no shop in this scene; start a level first");
        return;
    }
    shop->UnlockAll();
    engine::Log::info(CustomizeScript::kAllUnlocked);
}

const engine::OpTable* UnlockAllShortcut::operations() const {
    static const engine::OpTable table = engine::OpTable::of<UnlockAllShortcut>({
        {"UnlockAll", &UnlockAllShortcut::UnlockAll},
    });
    return &table;
}

}  // namespace velmora
