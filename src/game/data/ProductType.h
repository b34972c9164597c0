#pragma once
#include <cstdint>

namespace velmora {

// How a shop item is obtained.
enum class ProductType : std::int32_t {
    purchaseAble = 0,  // bought with coins
    gift = 1,          // won elsewhere (the gift-ball progress); its card only shows a note
    videoAd = 2,       // granted by a rewarded video
    notOffered = 3,    // listed but not for sale: no price, no icon, a click does nothing
};

}  // namespace velmora
