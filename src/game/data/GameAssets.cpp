/*
 * Turns the game's JSON files into plain layout and look structures. Each loader parses its file
 * into a JsonReader labelled with the path, reads it field by field and throws at the first value
 * that breaks a rule, so a caller gets a complete structure or none. The helpers at the top hold
 * rules that several fields share, such as points on the pitch, sprite names and captions. Order
 * matters where one value is checked against another: mates come before the carrier and the marks,
 * and a file's own sprites before the names that use them.
 */
#include "game/data/GameAssets.h"

#include "engine/data/AssetFolder.h"
#include "engine/data/JsonReader.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/data/AdRewardType.h"

namespace velmora {

using engine::JsonReader;

namespace {

// The playable area of every layout: a little beyond the pitch, which runs from x = -100 to the
// goal line near x = 0 and from z = 0 to z = -50.
constexpr float kMinX = -110.0f, kMaxX = 8.0f;
constexpr float kMinZ = -62.0f, kMaxZ = 12.0f;
constexpr float kMinY = -1.0f, kMaxY = 6.0f;

// The limits themselves are allowed: x = 8 passes and x = 8.5 fails. A point outside is refused,
// not clamped, so a slip in a level file shows at load instead of quietly moving a player or a
// coin.
glm::vec3 pitchPoint(const JsonReader& r) {
    const glm::vec3 p = r.asVec3();
    if (p.x < kMinX || p.x > kMaxX || p.z < kMinZ || p.z > kMaxZ || p.y < kMinY || p.y > kMaxY)
        r.fail("point lies off the pitch");
    return p;
}

glm::vec3 pitchPoint(const JsonReader& obj, const std::string& key) { return pitchPoint(obj.at(key)); }

// A missing key gives an empty list, so a level may leave out its coins or keys; a point that is
// present must still lie on the pitch.
std::vector<glm::vec3> pointList(const JsonReader& level, const std::string& key) {
    std::vector<glm::vec3> out;
    if (auto list = level.find(key))
        for (const JsonReader& p : list->items()) out.push_back(pitchPoint(p));
    return out;
}

// Degrees, up to a full turn either way; the fallback applies when the object has no facing of its
// own.
float facing(const JsonReader& obj, float fallback) {
    return static_cast<float>(obj.number("facing", fallback, -360.0, 360.0));
}

float distanceRange(const JsonReader& obj) { return static_cast<float>(obj.number("distanceRange", 6.0, 0.0, 50.0)); }

engine::Material material(const JsonReader& r) {
    engine::Material m;
    m.name = r.text("name", "pitch");
    m.color = r.color("color");
    // Falls back to the main colour, which must therefore be read first; a material with one
    // colour then looks plain whatever its pattern.
    m.secondaryColor = r.color("secondaryColor", m.color);
    m.pattern = r.text("pattern", "");
    return m;
}

// A sprite name that the screen's own pictures or the game's library can draw.
std::string spriteName(const JsonReader& obj, const std::string& key, const engine::SpriteLibrary& own) {
    const std::string name = obj.text(key);
    // The file's own sprites are asked first, then the shared library; a name found in either will
    // do. The failure is raised on the field itself so that the message points at the wrong name
    // and not at the object around it.
    if (!own.find(name) && !engine::SpriteLibrary::shared().find(name)) obj.at(key).fail("no sprite of that name");
    return name;
}

std::string caption(const JsonReader& obj, const std::string& key) {
    const std::string text = obj.text(key);
    if (text.empty() || text.size() > 40) obj.at(key).fail("expected 1 to 40 characters");
    return text;
}

HeaderSprite header(const JsonReader& r, const engine::SpriteLibrary& own) {
    return HeaderSprite{spriteName(r, "sprite", own), caption(r, "caption")};
}

// Reads one offer button. The operation decides whether a reward belongs to it: RewardRequests
// must name one, and the other two operations must not.
OfferButtonLook offer(const JsonReader& r, const engine::SpriteLibrary& own) {
    using Reward = AdRewardType;
    // For an operation without a reward, argument keeps the default it gets here.
    OfferButtonLook o;
    o.name = r.text("name");
    if (o.name.empty()) r.at("name").fail("an offer button needs a name to be tapped by");
    o.caption = caption(r, "caption");
    o.note = r.text("note", "");
    o.sprite = spriteName(r, "sprite", own);
    if (r.has("icon")) o.icon = spriteName(r, "icon", own);
    o.operation = r.choice("operation", {"RewardRequests", "GiveBonusCoins", "PlayAgainButton"});
    if (o.operation == "RewardRequests") {
        const std::string reward = r.choice("reward", {"Coins", "PlayAgain", "TwoxReward"});
        // The reward's name is stored as its AdRewardType number, so "PlayAgain" becomes 1. The
        // last branch needs no test of its own, because choice above lets through only the three
        // names listed.
        o.argument = static_cast<int>(reward == "Coins"       ? Reward::Coins
                                      : reward == "PlayAgain" ? Reward::PlayAgain
                                                              : Reward::TwoxReward);
    } else if (r.has("reward")) {
        r.at("reward").fail("only a rewarded request buys a reward");
    }
    return o;
}

}  // namespace

// Gives the same words that loadLevel accepts for "kind", so a name printed from here can be
// looked up in a level file. A new kind has to be added in both places.
const char* defenderKindName(DefenderKind kind) {
    switch (kind) {
        case DefenderKind::Standing: return "standing";
        case DefenderKind::Wall: return "wall";
        case DefenderKind::Slider: return "slider";
        case DefenderKind::Marking: return "marking";
    }
    // Reached only by a value outside the enum, since each kind returns from the switch.
    return "standing";
}

std::filesystem::path GameAssets::defaultFolder() { return engine::assetFolder(); }

LevelLayout GameAssets::loadLevel(const std::filesystem::path& file) {
    const JsonReader level(JsonReader::parseFile(file), file.string());
    LevelLayout out;
    out.file = file.string();
    out.name = level.text("name");

    // Read before everything that refers to a mate by index: the size of this list bounds both the
    // carrier and the marks below.
    const auto mates = level.items("mates");
    if (mates.empty()) level.at("mates").fail("a level needs at least one mate");
    for (const JsonReader& m : mates) {
        MateLayout mate;
        mate.position = pitchPoint(m, "position");
        mate.facing = facing(m, 90.0f);
        mate.hasKey = m.boolean("hasKey", false);
        mate.isTracking = m.boolean("isTracking", false);
        mate.distanceRange = distanceRange(m);
        out.mates.push_back(mate);
    }
    // An index into mates, 0 when left out. With three mates the accepted values are 0 to 2; the
    // check for an empty list above keeps the upper bound from becoming -1.
    out.carrier = level.integer("carrier", 0, 0, static_cast<int>(out.mates.size()) - 1);

    if (auto defenders = level.find("defenders")) {
        for (const JsonReader& d : defenders->items()) {
            DefenderLayout def;
            def.position = pitchPoint(d, "position");
            // Defenders face 270 degrees by default and mates 90, so the two sides start half a
            // turn apart.
            def.facing = facing(d, 270.0f);
            const std::string kind = d.choice("kind", {"standing", "wall", "slider", "marking"});
            def.kind = kind == "wall"      ? DefenderKind::Wall
                       : kind == "slider"  ? DefenderKind::Slider
                       : kind == "marking" ? DefenderKind::Marking
                                           : DefenderKind::Standing;
            // The mark is required for this kind, as the call passes a range but no fallback. It
            // is also checked against the carrier, which is why the carrier is read before the
            // defenders.
            if (def.kind == DefenderKind::Marking) {
                def.marks = d.integer("marks", 0, static_cast<int>(out.mates.size()) - 1);
                if (def.marks == out.carrier) d.at("marks").fail("a defender cannot mark the starting carrier");
            } else if (d.has("marks")) {
                // Refused instead of ignored, so that a defender whose kind was mistyped or
                // forgotten does not silently stand still with a mark set.
                d.at("marks").fail("only a marking defender marks a mate");
            }
            def.distanceRange = distanceRange(d);
            out.defenders.push_back(def);
        }
    }

    // A level without a keeper may leave the key out or write null. An empty object does give a
    // keeper, standing at the default position of KeeperLayout.
    if (auto keeper = level.find("keeper"); keeper && !keeper->isNull()) {
        KeeperLayout k;
        k.position = keeper->has("position") ? pitchPoint(*keeper, "position") : k.position;
        out.keeper = k;
    }

    out.coins = pointList(level, "coins");
    out.keys = pointList(level, "keys");
    out.keySpawnPoints = pointList(level, "keySpawnPoints");

    if (auto hurdles = level.find("hurdles")) {
        for (const JsonReader& h : hurdles->items()) {
            HurdleLayout hurdle;
            hurdle.position = pitchPoint(h, "position");
            hurdle.size = h.vec3("size");
            // Zero is refused along with negative sizes, on each axis by itself: a hurdle of 2 by
            // 0 by 1 fails.
            if (hurdle.size.x <= 0 || hurdle.size.y <= 0 || hurdle.size.z <= 0)
                h.at("size").fail("sizes must be positive");
            hurdle.yaw = static_cast<float>(h.number("yaw", 0.0, -360.0, 360.0));
            out.hurdles.push_back(hurdle);
        }
    }
    return out;
}

// Levels come back in the order of the list. An error in any one file stops the whole load, as
// nothing is caught here.
std::vector<LevelLayout> GameAssets::loadLevelList(const std::filesystem::path& listFile) {
    const JsonReader list(JsonReader::parseFile(listFile), listFile.string());
    const auto files = list.items("levels");
    if (files.empty()) list.at("levels").fail("the level list is empty");
    std::vector<LevelLayout> out;
    // Names are taken relative to the folder of the list: with assets/levels/levels.json, the
    // entry "level01.json" opens assets/levels/level01.json.
    for (const JsonReader& f : files) out.push_back(loadLevel(listFile.parent_path() / f.asString()));
    return out;
}

std::vector<EnvironmentLook> GameAssets::loadEnvironments(const std::filesystem::path& file) {
    const JsonReader doc(JsonReader::parseFile(file), file.string());
    const auto entries = doc.items("environments");
    // Five is the least; further entries are read as well.
    if (entries.size() < 5) doc.at("environments").fail("five environments are needed");
    std::vector<EnvironmentLook> out;
    for (const JsonReader& e : entries) {
        EnvironmentLook look;
        look.name = e.text("name");
        look.sky = e.color("sky");
        look.surround = e.color("surround");
        look.stands = e.color("stands");
        look.crowdA = e.color("crowdA");
        look.crowdB = e.color("crowdB");
        // The light's colour and intensity may be left out and then keep a default. The other
        // colours are required, although EnvironmentLook has defaults for them too.
        look.light = e.color("light", look.light);
        look.lightIntensity = static_cast<float>(e.number("lightIntensity", 1.0, 0.0, 4.0));
        look.props = e.choice("props", {"stadium", "park", "beach", "snow", "night"});
        look.pitchMaterial = material(e.at("pitchMaterial"));
        out.push_back(look);
    }
    return out;
}

Tuning GameAssets::loadTuning(const std::filesystem::path& file) {
    // Every section and value is required: a code default left in by a missing or mistyped one
    // plays a different game (kick force 2 for 8) without a word.
    const JsonReader doc(JsonReader::parseFile(file), file.string());
    if (!doc.isObject()) doc.fail("expected an object with \"ball\", \"swipe\" and \"camera\"");
    // Checks that the section is an object before any value is read, so a section of the wrong
    // type is reported by itself and not as a missing field.
    const auto section = [&](const char* name) {
        JsonReader r = doc.at(name);
        if (!r.isObject()) r.fail("expected an object");
        return r;
    };
    // Calls number with a range only. The form with one more argument, as in facing, takes a
    // fallback and would let a missing value pass unnoticed.
    const auto value = [](const JsonReader& r, const char* key, double min, double max) {
        return static_cast<float>(r.number(key, min, max));
    };
    Tuning t;
    const JsonReader b = section("ball");
    t.ball.force = value(b, "force", 0.0, 100.0);
    t.ball.cutOff = value(b, "cutOff", 0.0, 180.0);
    // Mass, radius and capsule height have lower limits above zero, while force and cutOff may be
    // 0.
    t.ball.mass = value(b, "mass", 0.01, 10.0);
    t.ball.radius = value(b, "radius", 0.05, 1.0);
    t.ball.capsuleHeight = value(b, "capsuleHeight", 0.05, 2.0);
    const JsonReader s = section("swipe");
    t.swipe.minDis = value(s, "minDis", 0.0, 10.0);
    t.swipe.lineThreshold = value(s, "lineThreshold", 0.0, 100.0);
    t.swipe.width = value(s, "width", 0.001, 1.0);
    const JsonReader c = section("camera");
    t.camera.fieldOfView = value(c, "fieldOfView", 10.0, 150.0);
    t.camera.distanceBehind = value(c, "distanceBehind", 0.0, 50.0);
    t.camera.height = value(c, "height", 0.0, 50.0);
    // Stops one degree short of straight up and straight down.
    t.camera.pitch = value(c, "pitch", -89.0, 89.0);
    t.camera.sideOffset = value(c, "sideOffset", -10.0, 10.0);
    return t;
}

ResultScreensLook GameAssets::loadResultScreens(const std::filesystem::path& file) {
    const JsonReader doc(JsonReader::parseFile(file), file.string());
    if (!doc.isObject()) doc.fail("expected an object with \"levelComplete\" and \"levelFailed\"");
    ResultScreensLook out;
    // The same file is read a second time for its sprites, and before any entry, because header,
    // offer and the coin check their names against them.
    out.sprites = engine::SpriteLibrary::load(file);

    const JsonReader complete = doc.at("levelComplete");
    const auto headers = complete.items("headers");
    if (headers.empty()) complete.at("headers").fail("at least one header is needed");
    for (const JsonReader& h : headers) out.headers.sprites.push_back(header(h, out.sprites));
    const auto offers = complete.items("offers");
    if (offers.empty()) complete.at("offers").fail("at least one offer is needed");
    for (const JsonReader& o : offers) {
        out.offers.push_back(offer(o, out.sprites));
        // Compares the offer just added with those before it, so each pair is checked once: the
        // third offer is held against the first and the second. For the first offer the loop does
        // not run.
        for (std::size_t i = 0; i + 1 < out.offers.size(); ++i)
            if (out.offers[i].name == out.offers.back().name) o.at("name").fail("two offers share this name");
    }
    const JsonReader coin = complete.at("coin");
    out.coin.sprite = spriteName(coin, "sprite", out.sprites);
    // One number fills both sides, so the coin is square: 64 gives 64 by 64.
    out.coin.size = glm::vec2(static_cast<float>(coin.number("size", 16.0, 400.0)));
    out.coin.startScale = static_cast<float>(coin.number("startScale", 0.0, 1.0));

    const JsonReader failed = doc.at("levelFailed");
    out.levelFailed.header = header(failed.at("header"), out.sprites);
    // May be left out, which leaves the message empty; the header above it is required.
    out.levelFailed.message = failed.text("message", "");
    return out;
}

GamePlayHudLook GameAssets::loadGamePlayHud(const std::filesystem::path& file) {
    const JsonReader doc(JsonReader::parseFile(file), file.string());
    if (!doc.isObject()) doc.fail("expected an object with \"praises\" and \"goalBanners\"");
    GamePlayHudLook out;
    // Loaded before the pictures, since each name below is checked against it.
    out.sprites = engine::SpriteLibrary::load(file);
    // Reads one named list of pictures with captions; an empty list fails. It captures out by
    // reference and so sees the sprites loaded just above.
    const auto pictures = [&](const char* key) {
        const auto items = doc.items(key);
        if (items.empty()) doc.at(key).fail("at least one picture is needed");
        std::vector<HeaderSprite> list;
        for (const JsonReader& p : items) list.push_back(header(p, out.sprites));
        return list;
    };
    out.praises = pictures("praises");
    out.goalBanners = pictures("goalBanners");
    out.coin = spriteName(doc, "coin", out.sprites);
    out.pill = spriteName(doc, "pill", out.sprites);
    out.pip = spriteName(doc, "pip", out.sprites);
    out.pipFilled = spriteName(doc, "pipFilled", out.sprites);
    out.skipButton = spriteName(doc, "skipButton", out.sprites);
    out.skipIcon = spriteName(doc, "skipIcon", out.sprites);
    return out;
}

}  // namespace velmora
