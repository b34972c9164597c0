#pragma once
#include <string>

#include "engine/render/Material.h"
#include "game/data/ProductType.h"

namespace velmora {

// One shop item.
struct Data {
    ProductType productType = ProductType::purchaseAble;
    std::string productSprit;         // the card picture, a sprite of the UI library
    engine::Material productTexture;  // the look written into the family's material when worn
    int price = 0;                    // coins, for a purchaseAble item
    std::string info;                 // the note a gift item's card shows when clicked
};

}  // namespace velmora
