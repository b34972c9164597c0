#pragma once
#include <cstdint>

namespace velmora {

// What a rewarded video bought on the level-complete screen. The screens' layout file names the
// offer buttons by these values, so the loader reads them without the screen itself.
enum class AdRewardType : std::int32_t { Coins = 0, PlayAgain = 1, TwoxReward = 2 };

}  // namespace velmora
