/*
 * Adds in long long so that the sum cannot overflow: a balance of 2147483647 plus 5 is stored as
 * 2147483647.
 */
#include "game/screens/CreditCoins.h"

#include <algorithm>
#include <limits>

#include "store/GameConstants.h"

namespace velmora {

int creditCoins(int amount) {
    const long long sum = static_cast<long long>(GameConstants::GetCoins()) + amount;
    const int total = static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
    GameConstants::SetCoins(total);
    return total;
}

}  // namespace velmora
