/*
 * Turns the shop catalogue into the shop's data: each football, kit and celebration gets a
 * registered picture made from its look, and balls and kits get a material made from that same
 * look. One shared loop serves the three lists, taking the material and picture makers as
 * functions. The worn looks are applied last, once the lists are full.
 */
#include "scenes/ShopLooks.h"

#include <functional>

#include "engine/ui/SpriteLibrary.h"

namespace velmora::ShopLooks {

namespace {

// The shirt's width and the torso's height in metres, which the kit's bands divide.
constexpr float kShirtWidth = 0.42f;
constexpr float kTorsoHeight = 0.5f;

engine::Material lookMaterial(const ItemLook& look, float bandWidth) {
    engine::Material m;
    m.color = look.colour;
    m.secondaryColor = look.secondary;
    m.pattern = look.pattern;
    m.patternScale = bandWidth;
    return m;
}

// The index ties an entry together: the fourth kit gets the sprite shop_kit3 and a material named
// kit3, so reordering the catalogue renames both.
std::vector<Data> items(const std::vector<ShopItem>& list, const std::string& family,
                        const std::function<engine::Material(const ShopItem&)>& material,
                        const std::function<engine::SpriteDef(const std::string&, const ItemLook&)>& picture,
                        engine::SpriteLibrary& sprites) {
    std::vector<Data> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ShopItem& it = list[i];
        const std::string sprite = "shop_" + family + std::to_string(i);
        sprites.add(picture(sprite, it.look));
        engine::Material look = material(it);
        // Named after the item, so what a renderer draws says which item it wears.
        look.name = family + std::to_string(i);
        out.push_back({it.type, sprite, look, it.price, it.info});
    }
    return out;
}

}  // namespace

// A ball of radius 0.11 with 4 bands gets a scale of 0.22 / 4 = 0.055. The band count must not be
// zero unless the pattern is football, which does not read it here.
engine::Material footballMaterial(const ItemLook& look, float ballRadius) {
    const bool patches = look.pattern == "football";
    // Patches are sized by the sphere itself; bands and checks split its diameter.
    return lookMaterial(look, patches ? 1.0f : 2.0f * ballRadius / static_cast<float>(look.bands));
}

// Hoops stack up the torso, so 5 of them are 0.1 m each; other patterns divide the width, so 6
// stripes are 0.07 m each.
engine::Material kitMaterial(const ItemLook& look) {
    const float across = look.pattern == "hoops" ? kTorsoHeight : kShirtWidth;
    return lookMaterial(look, across / static_cast<float>(look.bands));
}

std::shared_ptr<CustomizationData> customizationData(const ShopCatalog& catalog, float ballRadius,
                                                     engine::SpriteLibrary& sprites) {
    sprites.merge(catalog.sprites);
    auto data = std::make_shared<CustomizationData>();
    data->footballData = items(
        catalog.footballs, "football",
        [ballRadius](const ShopItem& it) { return footballMaterial(it.look, ballRadius); }, footballPicture, sprites);
    data->kitData = items(
        catalog.kits, "kit", [](const ShopItem& it) { return kitMaterial(it.look); }, kitPicture, sprites);
    // The material keeps its defaults apart from the name that items() gives it.
    data->animationData = items(
        catalog.animations, "animation", [](const ShopItem&) { return engine::Material{}; }, celebrationPicture,
        sprites);
    data->applyWornLooks();
    return data;
}

}  // namespace velmora::ShopLooks
