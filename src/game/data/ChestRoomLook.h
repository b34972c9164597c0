#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiClip.h"

namespace velmora {

// The chest-key screens' items (assets/ui/chestroom.json). Positions are reference units from
// the canvas centre (y up).
struct ChestRoomLook {
    enum class Screen { ChestRoom, GiftCards };
    Screen chestboxScreen = Screen::ChestRoom;  // which one the chest-box panel holds

    std::vector<glm::vec2> chests;           // at least six: two rounds of three
    std::vector<engine::UiClip> chestClips;  // "ChestBoxAnim", "ChestBoxAnim2", "ChestBoxAnim3"
    engine::UiClip keyClip;                  // a key icon's pop when its key is spent
    engine::UiClip prizeClip;                // the prize coming up out of an opened chest

    int giftCards = 9;        // laid out in rows of three
    engine::UiClip cardIdle;  // a face-down card's idle

    int cardListLength = 6;
    std::vector<std::pair<std::string, int>> cardListRewards;

    std::vector<int> multipliers;  // five slider positions
    double sweepSeconds = 1.2;     // one pass of the slider from end to end

    engine::SpriteLibrary sprites;  // the file's own sprites, merged into the game's
};

}  // namespace velmora
