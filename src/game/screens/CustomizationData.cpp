/*
 * Finds the worn item of a family in its store and copies the looks of the worn ball and kit into
 * the two shared materials.
 */
#include "game/screens/CustomizationData.h"

#include "game/screens/CardStatus.h"
#include "store/FootballData.h"
#include "store/KitData.h"

namespace velmora {

// The first item marked as selected wins, should a store name several.
int CustomizationData::wornItem(ICustomizationSavedData& store, const std::vector<Data>& items) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (storedCardStatus(store.GetData(static_cast<int>(i))) == cardStatus::selected) return static_cast<int>(i);
    return items.empty() ? -1 : 0;
}

void CustomizationData::applyWornLooks() const {
    FootballData footballs;
    KitData kits;
    // The material object itself is overwritten, not the pointer, so whatever already shares it
    // changes its look too. The check for -1 keeps an empty list from being indexed.
    if (const int ball = wornItem(footballs, footballData); ball >= 0)
        *footballMaterial = footballData[static_cast<std::size_t>(ball)].productTexture;
    if (const int kit = wornItem(kits, kitData); kit >= 0)
        *kitMaterial = kitData[static_cast<std::size_t>(kit)].productTexture;
}

}  // namespace velmora
