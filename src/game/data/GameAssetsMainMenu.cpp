/*
 * Turns the main menu's JSON file into a MainMenuLook holding sprite names, not pictures. Each
 * name passes through the sprite helpers, which look it up in the library the caller hands in, so
 * that library must hold the menu's pictures before loadMainMenu runs. The first bad name or count
 * is reported through the reader it came from and ends the load.
 */
#include "engine/data/JsonReader.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/data/GameAssets.h"

namespace velmora {

using engine::JsonReader;

namespace {

// Takes a reader already on the string itself, which suits array elements; the overload below
// finds a key first and then comes here.
std::string sprite(const JsonReader& r, const engine::SpriteLibrary& sprites) {
    std::string name = r.asString();
    if (!sprites.find(name)) r.fail("no sprite named \"" + name + "\" in the UI sprite library");
    return name;
}

std::string sprite(const JsonReader& obj, const std::string& key, const engine::SpriteLibrary& sprites) {
    return sprite(obj.at(key), sprites);
}

// The number is compared and not stored: with a count of 5, a file saying 6 fails with "must be
// 5".
void requireCount(const JsonReader& obj, const std::string& key, int count) {
    if (obj.integer(key) != count) obj.at(key).fail("must be " + std::to_string(count));
}

}  // namespace

MainMenuLook GameAssets::loadMainMenu(const std::filesystem::path& file, const engine::SpriteLibrary& sprites) {
    const JsonReader doc(JsonReader::parseFile(file), file.string());
    MainMenuLook look;
    look.backdrop = sprite(doc, "backdrop", sprites);
    look.header = sprite(doc, "header", sprites);
    const auto environments = doc.items("environmentSprites");
    // One picture fails, two pass. File order is kept because the position in the list stands for
    // the environment.
    if (environments.size() < 2) doc.at("environmentSprites").fail("the strip needs at least two pictures");
    for (const JsonReader& e : environments) look.environmentSprites.push_back(sprite(e, sprites));

    // The strip counts levels in batches of five and a chest opens at three keys: other counts
    // would number the strip wrongly or show keys no chest uses.
    const JsonReader strip = doc.at("strip");
    requireCount(strip, "slots", MainMenuLook::kStripSlots);
    look.stripSlot = sprite(strip, "slot", sprites);
    look.stripFinished = sprite(strip, "finished", sprites);
    look.stripCurrent = sprite(strip, "current", sprites);
    look.stripLock = sprite(strip, "lock", sprites);
    const JsonReader keys = doc.at("keys");
    // Checked against kKeyIcons, so changing that constant means changing the file too.
    requireCount(keys, "icons", MainMenuLook::kKeyIcons);
    look.keyIcon = sprite(keys, "icon", sprites);
    look.keyOutline = sprite(keys, "outline", sprites);

    const JsonReader buttons = doc.at("buttons");
    look.playButton = sprite(buttons, "play", sprites);
    look.playIcon = sprite(buttons, "playIcon", sprites);
    look.sideButton = sprite(buttons, "side", sprites);
    look.settingsIcon = sprite(buttons, "settings", sprites);
    look.customizeIcon = sprite(buttons, "customize", sprites);
    look.rewardIcon = sprite(buttons, "reward", sprites);
    look.storeIcon = sprite(buttons, "store", sprites);
    look.coinIcon = sprite(doc, "coin", sprites);
    look.pill = sprite(doc, "pill", sprites);
    return look;
}

}  // namespace velmora
