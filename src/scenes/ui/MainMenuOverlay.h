#pragma once
#include "engine/core/Entity.h"

namespace velmora {

class MainMenuScript;
struct MainMenuLook;

// The sub-panels the menu's side buttons open. A button whose panel is not built yet is left
// out of the menu rather than shown doing nothing; each panel binds its own close button to the
// menu's ClosePanel with itself as the argument.
struct MainMenuSubPanels {
    engine::Entity* settings = nullptr;
    engine::Entity* store = nullptr;
    engine::Entity* reward = nullptr;
};

// Fills the main-menu panel on the 1080×1920 reference: a backdrop that lets touches through to
// the pitch, the header (coins, store, level caption, level strip and the play button, which
// slide up together), the side buttons, and the key display (hidden until the menu shows keys).
// Nothing but the buttons takes the pointer, and no button covers the lower middle of the screen,
// where the kicker stands, so the first swipe both starts the kick and slides the menu away.
MainMenuScript& buildMainMenuOverlay(engine::Runtime& rt, engine::Entity& menuPanel, const MainMenuLook& look,
                                     const MainMenuSubPanels& subPanels = {});

}  // namespace velmora
