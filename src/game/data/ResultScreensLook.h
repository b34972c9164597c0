#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/ui/SpriteLibrary.h"
#include "game/data/LevelCompleteSprites.h"

namespace velmora {

// One alternative offer of the level-complete screen: a button calling one of the screen's
// operations, with the argument it needs (an AdRewardType value for "RewardRequests").
struct OfferButtonLook {
    std::string name;     // the button's object name, which input scripts tap
    std::string caption;  // its words
    std::string note;     // the smaller line under them ("WATCH A VIDEO")
    std::string sprite;   // the button's picture
    std::string icon;     // the picture beside the words; empty for none
    std::string operation;
    int argument = -1;  ///< AdRewardType for "RewardRequests", -1 for the others
};

// The coin that flies from the reward to the counter.
struct CoinLook {
    std::string sprite;
    glm::vec2 size{84.0f};
    float startScale = 0.3f;  ///< 0..1; the flight's scale tween grows it to 1
};

struct LevelFailedLook {
    HeaderSprite header;
    std::string message;  // the line under the header
};

// Item data of the two screens that end a level (assets/ui/resultscreens.json).
struct ResultScreensLook {
    LevelCompleteSprites headers;
    std::vector<OfferButtonLook> offers;  ///< at least one; one shows at a time
    CoinLook coin;
    LevelFailedLook levelFailed;
    // Pictures only these screens use, added to the game's sprite library when the data loads.
    engine::SpriteLibrary sprites;
};

}  // namespace velmora
