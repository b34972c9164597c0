/*
 * Reads the shop's three item families through one item reader, which is told the patterns allowed
 * and whether the item carries a title. Rules within an item are checked as it is read; the rules
 * comparing families run last, once the footballs are known.
 */
#include <algorithm>

#include "engine/data/JsonReader.h"
#include "game/data/GameAssets.h"

namespace velmora {

using engine::JsonReader;

namespace {

// The order matters: an entry's index is cast straight to ProductType, so "gift" at index 1
// becomes the value 1. Keep this list in step with that enum.
const std::vector<std::string> kTypes = {"purchase", "gift", "video", "none"};
const std::vector<std::string> kBallPatterns = {"plain", "football", "hoops", "stripes", "checker"};
const std::vector<std::string> kKitPatterns = {"plain", "hoops", "stripes", "checker"};

ShopItem item(const JsonReader& r, const std::vector<std::string>& patterns, bool titled) {
    ShopItem it;
    const std::string type = r.choice("type", kTypes);
    // The choice above admits only names from kTypes, so the search cannot run off the end.
    it.type = static_cast<ProductType>(std::find(kTypes.begin(), kTypes.end(), type) - kTypes.begin());
    it.price = r.integer("price", 0, 0, 1000000);
    if (it.type == ProductType::purchaseAble && it.price <= 0) r.at("price").fail("a coin item needs a price above 0");
    it.info = r.text("info", "");
    if (it.type == ProductType::gift && it.info.empty())
        r.fail("a gift item needs an \"info\" note saying how it is won");
    if (titled) it.title = r.text("title");
    const std::string pattern = r.choice("pattern", patterns);
    // A plain pattern is stored as an empty string, the form ItemLook uses for it.
    it.look.pattern = pattern == "plain" ? "" : pattern;
    it.look.colour = r.color("colour");
    // Without a second colour the main one is used for both, so ItemLook's black default does not
    // show up in the item.
    it.look.secondary = r.color("secondary", it.look.colour);
    it.look.bands = r.integer("bands", it.look.bands, 2, 16);
    return it;
}

std::vector<ShopItem> family(const JsonReader& doc, const std::string& key, const std::vector<std::string>& patterns,
                             bool titled) {
    std::vector<ShopItem> out;
    for (const JsonReader& r : doc.items(key)) out.push_back(item(r, patterns, titled));
    return out;
}

}  // namespace

ShopCatalog GameAssets::loadShopCatalog(const std::filesystem::path& file) {
    const JsonReader doc(JsonReader::parseFile(file), file.string());
    ShopCatalog shop;
    shop.sprites = engine::SpriteLibrary::load(file);
    shop.footballs = family(doc, "footballs", kBallPatterns, false);
    shop.kits = family(doc, "kits", kKitPatterns, false);
    shop.animations = family(doc, "animations", kKitPatterns, true);
    // One card per football: the other tabs reuse those cards, so they can never have more items.
    if (shop.footballs.empty()) doc.at("footballs").fail("the shop needs at least the default ball");
    // Equal lengths pass: with 9 footballs, 9 kits load and 10 fail.
    for (const char* key : {"kits", "animations"})
        if (doc.at(key).size() > shop.footballs.size())
            doc.at(key).fail("has more items than \"footballs\", which sets the number of cards");
    return shop;
}

}  // namespace velmora
