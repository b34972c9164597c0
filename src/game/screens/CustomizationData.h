#pragma once
#include <memory>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/render/Material.h"
#include "game/screens/Data.h"

namespace velmora {

class ICustomizationSavedData;

// The shop's item lists and the two looks they dress: everything drawn with footballMaterial
// (the ball in play, the preview ball) or kitMaterial (the mates' shirts, the preview kit) shows
// the worn item's look.
struct CustomizationData {
    engine::Prefab customizationPrefab;  // the preview: child 0 the kit model, child 1 the football
    std::shared_ptr<engine::Material> footballMaterial = std::make_shared<engine::Material>();
    std::vector<Data> footballData;  // item 0 is the default ball; its length is the number of cards
    std::shared_ptr<engine::Material> kitMaterial = std::make_shared<engine::Material>();
    std::vector<Data> kitData;        // never longer than footballData
    std::vector<Data> animationData;  // never longer than footballData

    // The item of a family stored as worn; the first one when the store names none (a fresh
    // install before the shop ever opened) or the list is empty (-1 then).
    static int wornItem(ICustomizationSavedData& store, const std::vector<Data>& items);
    // Both materials take the look of their family's worn item, so the ball and the kit show the
    // stored choice from the first frame of a level.
    void applyWornLooks() const;
};

}  // namespace velmora
