#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"

namespace velmora {

// What the chest-room card list lays out (assets/ui/chestroom.json, "cardList"): a card template
// carrying a BestRewardCard, the rewards on offer (nothing hands them out yet) and how many
// cards to lay out.
struct ChestRoomDataSO {
    struct RewardData {
        std::string rewardSprit;
        std::int32_t Quantity = 0;
    };

    engine::Prefab chestRewardCard;
    std::vector<RewardData> rewardDatas;
    std::int32_t roomLength = 0;
};

}  // namespace velmora
