/*
 * Reads a JSON object of named sprites into a map, checking values on the way so that the geometry
 * code gets usable shapes. Loading from a file and parsing from text share one reader and differ
 * only in where the JSON comes from.
 */
#include "engine/ui/SpriteLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/data/AssetFolder.h"
#include "engine/data/JsonReader.h"

namespace engine {

namespace {

using Shape = SpriteLayer::Shape;

// The index is cast to SpriteLayer::Shape, so the order must match that enum: "gear" is at 6, as
// is Shape::Gear. A new shape needs its name at the same position.
const std::vector<std::string> kShapeNames = {"rect",    "rounded", "circle", "ring",
                                              "polygon", "star",    "gear",   "polyline"};

SpriteLayer readLayer(const JsonReader& r) {
    SpriteLayer l;
    const std::string shape = r.choice("shape", kShapeNames);
    for (std::size_t i = 0; i < kShapeNames.size(); ++i)
        if (kShapeNames[i] == shape) l.shape = static_cast<Shape>(i);
    // Without a box the layer keeps the default, the whole sprite.
    if (auto box = r.find("box")) {
        auto v = box->items();
        if (v.size() != 4) box->fail("expected [left, top, right, bottom]");
        for (int i = 0; i < 4; ++i) l.box[i] = static_cast<float>(v[static_cast<std::size_t>(i)].asNumber());
        if (l.box[2] <= l.box[0] || l.box[3] <= l.box[1]) box->fail("right and bottom must exceed left and top");
    }
    l.color = r.color("color");
    // 0.5 is half the shorter side, the same cap roundedRect applies.
    l.radius = static_cast<float>(r.number("radius", l.radius, 0.0, 0.5));
    l.thickness = static_cast<float>(r.number("thickness", l.thickness, 0.0, 1.0));
    // Depends on the shape read above: gears fall back to 8 teeth, other shapes to the struct's 5.
    l.count = r.integer("count", l.shape == Shape::Gear ? 8 : l.count, 3, 64);
    l.inner = static_cast<float>(r.number("inner", l.inner, 0.0, 1.0));
    l.rotation = static_cast<float>(r.number("rotation", 0.0, -360.0, 360.0));
    l.arcStart = static_cast<float>(r.number("arcStart", 0.0, -360.0, 360.0));
    l.arcSweep = static_cast<float>(r.number("arcSweep", 360.0, 0.0, 360.0));
    // Points are read for polylines only, and two are needed to form a segment.
    if (l.shape == Shape::Polyline) {
        auto pts = r.items("points");
        if (pts.size() < 2) r.at("points").fail("a polyline needs at least two points");
        for (auto& p : pts) l.points.push_back(p.asVec2());
    }
    return l;
}

SpriteLibrary read(const JsonReader& root) {
    SpriteLibrary lib;
    const JsonReader sprites = root.at("sprites");
    for (const std::string& name : sprites.keys()) {
        const JsonReader s = sprites.at(name);
        SpriteDef def;
        def.name = name;
        def.size = s.at("size").asVec2();
        // The size later divides the points to bring them into the unit square, so zero is refused
        // here.
        if (def.size.x <= 0 || def.size.y <= 0) s.at("size").fail("must be positive");
        for (const JsonReader& l : s.items("layers")) def.layers.push_back(readLayer(l));
        if (def.layers.empty()) s.at("layers").fail("a sprite needs at least one layer");
        lib.add(std::move(def));
    }
    return lib;
}

}  // namespace

SpriteLibrary SpriteLibrary::load(const std::filesystem::path& file) {
    return read(JsonReader(JsonReader::parseFile(file), file.string()));
}

SpriteLibrary SpriteLibrary::parse(const std::string& json, const std::string& name) {
    return read(JsonReader(JsonReader::parseText(json, name), name));
}

SpriteLibrary& SpriteLibrary::shared() {
    // Initialised once, on the first call; if loading throws, the next call tries again. The
    // reference is mutable, so sprites merged into it are seen by every user.
    static SpriteLibrary lib = load(engine::assetFolder() / "ui" / "sprites.json");
    return lib;
}

void SpriteLibrary::merge(const SpriteLibrary& other) {
    // Overwrites in place: names found only here stay, shared names take the other's definition.
    for (const auto& [name, def] : other.sprites_) sprites_[name] = def;
}

const SpriteDef* SpriteLibrary::find(const std::string& name) const {
    // std::map does not move its elements, so the pointer outlives later additions, but a sprite
    // replaced under the same name changes behind it.
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace engine
