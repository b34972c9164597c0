#pragma once
#include <memory>

#include "engine/render/Material.h"
#include "engine/ui/SpriteDef.h"
#include "game/data/ShopCatalog.h"
#include "game/screens/CustomizationData.h"

namespace engine {
class SpriteLibrary;
}

namespace velmora {

// What the shop's items look like, made from each item's pattern and colours: the material the
// ball or the shirts are drawn with, and a card picture drawn to match it.
namespace ShopLooks {

engine::Material footballMaterial(const ItemLook& look, float ballRadius);
engine::Material kitMaterial(const ItemLook& look);
engine::SpriteDef footballPicture(const std::string& name, const ItemLook& look);
engine::SpriteDef kitPicture(const std::string& name, const ItemLook& look);
engine::SpriteDef celebrationPicture(const std::string& name, const ItemLook& look);

// The shop's lists with their looks and pictures (added to `sprites`), and both shared materials
// wearing the stored choice.
std::shared_ptr<CustomizationData> customizationData(const ShopCatalog& catalog, float ballRadius,
                                                     engine::SpriteLibrary& sprites);

}  // namespace ShopLooks

}  // namespace velmora
