#include "game/screens/CreditCoins.h"

#include <algorithm>
#include <limits>

#include "store/GameConstants.h"
#include "store/MoveFigures.h"

namespace velmora {

int creditCoins(int amount) {
    // Its own move, or a part of the caller's (a chest's prize commits with the key it cost).
    auto move = GameConstants::writeGroup("credit");
    const int before = GameConstants::GetCoins();
    const long long sum = static_cast<long long>(before) + amount;
    const int total = static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
    GameConstants::SetCoins(total);
    move.note({MoveFigures::credit, static_cast<long long>(total) - before});
    return total;
}

}  // namespace velmora
