#pragma once
#include <cstdint>

namespace velmora {

// A shop item's state, as the item-state stores keep it: 0 not purchased, 1 owned, 2 owned and
// worn.
enum class cardStatus : std::int32_t { not_Purchased = 0, available = 1, selected = 2 };

// A stored value as a state. Anything else (a damaged or future store) counts as not purchased,
// so the card offers the item again instead of showing whatever it showed before.
inline cardStatus storedCardStatus(int stored) {
    return stored == 1 ? cardStatus::available : stored == 2 ? cardStatus::selected : cardStatus::not_Purchased;
}

}  // namespace velmora
