#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/ui/SpriteLibrary.h"
#include "game/data/ProductType.h"

namespace velmora {

// How an item looks, from which its material and its card picture are both made.
struct ItemLook {
    std::string
        pattern;  // "" plain; balls "football", "hoops", "stripes", "checker"; kits "hoops", "stripes", "checker"
    glm::vec4 colour{1.0f};
    glm::vec4 secondary{0.0f, 0.0f, 0.0f, 1.0f};
    int bands = 5;  ///< 2..16, bands or checks across the ball or the shirt
};

struct ShopItem {
    ProductType type = ProductType::purchaseAble;
    int price = 0;      // coins; above 0 for a purchaseAble item
    std::string info;   // the note of a gift item
    std::string title;  // the celebrations' name on their card
    ItemLook look;
};

// The shop's items (assets/ui/shop.json), in card order.
struct ShopCatalog {
    static constexpr int kFirstGiftFootball = 8;  // the gift-ball progress searches from here
    std::vector<ShopItem> footballs;              // item 0 is the default ball
    std::vector<ShopItem> kits;
    std::vector<ShopItem> animations;
    engine::SpriteLibrary sprites;  // the shop's own pieces: cards, tabs, the video icon
};

}  // namespace velmora
