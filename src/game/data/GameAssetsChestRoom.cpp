/*
 * Builds a complete ChestRoomLook from one JSON file, checking each value as it is read, so a bad
 * entry stops the load instead of yielding a half-filled look. The file's own sprites are loaded
 * first because the card list's reward names are checked against them later. The chest room, gift
 * cards, card list and multiplier are then read in turn, with the animations going through one
 * shared clip reader.
 */
#include <set>

#include "engine/data/JsonReader.h"
#include "game/data/GameAssets.h"

namespace velmora {

using engine::JsonReader;

namespace {

// The file's own pictures are searched first and the shared library second; a name found in
// neither fails at its own field.
std::string sprite(const JsonReader& obj, const std::string& key, const engine::SpriteLibrary& own) {
    const std::string name = obj.text(key);
    if (!own.find(name) && !engine::SpriteLibrary::shared().find(name))
        obj.at(key).fail("no sprite named \"" + name + "\" in this file or sprites.json");
    return name;
}

// The clip's name comes from the caller, not from the JSON, so the file cannot rename a clip. One
// key with an alpha marks the whole clip as animating alpha; keys without one keep the UiClipKey
// default.
engine::UiClip clip(const JsonReader& c, const std::string& name) {
    engine::UiClip out;
    out.name = name;
    out.loop = c.boolean("loop", false);
    const auto keys = c.items("keys");
    if (keys.empty()) c.at("keys").fail("a clip needs at least one key");
    // Starts below the smallest allowed time, so a first key at 0 passes. Equal times are
    // accepted: 0, 0.5, 0.5 loads, while 0.5 followed by 0.4 fails.
    float last = -1.0f;
    for (const JsonReader& k : keys) {
        engine::UiClipKey key;
        key.time = static_cast<float>(k.number("t", 0.0, 60.0));
        if (key.time < last) k.at("t").fail("keys must come in time order");
        last = key.time;
        key.scale = static_cast<float>(k.number("scale", 1.0, 0.0, 10.0));
        key.angle = static_cast<float>(k.number("angle", 0.0, -360.0, 360.0));
        if (k.has("alpha")) {
            out.animatesAlpha = true;
            key.alpha = static_cast<float>(k.number("alpha", 0.0, 1.0));
        }
        out.keys.push_back(key);
    }
    return out;
}

glm::vec2 onCanvas(const JsonReader& r) {
    const glm::vec2 p = r.asVec2();
    // The origin is the canvas centre, so the limits are half of 1080 and half of 1920. A point
    // exactly on the edge, such as (540, -960), is accepted.
    if (std::abs(p.x) > 540.0f || std::abs(p.y) > 960.0f) r.fail("point lies off the 1080×1920 canvas");
    return p;
}

}  // namespace

ChestRoomLook GameAssets::loadChestRoom(const std::filesystem::path& file) {
    const JsonReader doc(JsonReader::parseFile(file), file.string());
    if (!doc.isObject()) doc.fail("expected an object with \"chestRoom\", \"giftCards\", \"cardList\", \"multiplier\"");
    ChestRoomLook look;
    look.sprites = engine::SpriteLibrary::load(file);
    look.chestboxScreen = doc.choice("chestboxScreen", {"chestRoom", "giftCards"}) == "giftCards"
                              ? ChestRoomLook::Screen::GiftCards
                              : ChestRoomLook::Screen::ChestRoom;

    const JsonReader room = doc.at("chestRoom");
    for (const JsonReader& p : room.items("chests")) look.chests.push_back(onCanvas(p));
    if (look.chests.size() < 6) room.at("chests").fail("at least six chests are needed: two rounds of three keys");
    const JsonReader clips = room.at("clips");
    // This list fixes the order of chestClips, whatever order the file uses, so index 0 holds
    // ChestBoxAnim.
    for (const char* name : {"ChestBoxAnim", "ChestBoxAnim2", "ChestBoxAnim3"}) {
        if (!clips.has(name)) clips.fail(std::string("missing the chest clip \"") + name + "\"");
        look.chestClips.push_back(clip(clips.at(name), name));
    }
    look.keyClip = clip(room.at("keyClip"), "KeySpent");
    look.prizeClip = clip(room.at("prizeClip"), "PrizeShown");

    const JsonReader cards = doc.at("giftCards");
    look.giftCards = cards.integer("cards", 1, 12);
    look.cardIdle = clip(cards.at("idleClip"), "CardIdle");

    const JsonReader list = doc.at("cardList");
    look.cardListLength = list.integer("roomLength", 0, 24);
    for (const JsonReader& r : list.items("rewards"))
        look.cardListRewards.emplace_back(sprite(r, "sprite", look.sprites), r.integer("quantity", 0, 1000000));

    const JsonReader multiplier = doc.at("multiplier");
    for (const JsonReader& m : multiplier.items("values")) {
        const int v = m.asInt();
        if (v < 1 || v > 100) m.fail("a multiplier runs from 1 to 100");
        look.multipliers.push_back(v);
    }
    // The count must match exactly, unlike the chests, where six is only a minimum.
    if (look.multipliers.size() != 5) multiplier.at("values").fail("the slider has five positions");
    look.sweepSeconds = multiplier.number("sweepSeconds", 0.1, 30.0);
    return look;
}

}  // namespace velmora
