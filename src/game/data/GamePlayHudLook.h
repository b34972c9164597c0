#pragma once
#include <string>
#include <vector>

#include "engine/ui/SpriteLibrary.h"
#include "game/data/LevelCompleteSprites.h"

namespace velmora {

// Item data of the in-level HUD (assets/ui/hud.json).
struct GamePlayHudLook {
    // The praise picture that pops up when a mate receives the ball; one at random each time.
    std::vector<HeaderSprite> praises;  ///< at least one
    // The banner that sweeps across the screen on a goal; one at random each time.
    std::vector<HeaderSprite> goalBanners;  ///< at least one
    std::string coin;
    std::string pill;       // behind the coin balance and the level label
    std::string pip;        // an unlit level pip
    std::string pipFilled;  // drawn over it when lit
    std::string skipButton;
    std::string skipIcon;
    // Pictures only the HUD uses, added to the game's sprite library when the data loads.
    engine::SpriteLibrary sprites;
};

}  // namespace velmora
