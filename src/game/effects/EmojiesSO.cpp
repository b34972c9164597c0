#include "game/effects/EmojiesSO.h"

#include <nlohmann/json.hpp>

#include "engine/data/AssetFolder.h"
#include "engine/data/JsonReader.h"
#include "engine/ui/SpriteLibrary.h"

namespace velmora {

namespace {

std::shared_ptr<const EmojiesSO> read(const engine::JsonReader& root) {
    auto so = std::make_shared<EmojiesSO>();
    if (auto keys = root.find("keys"))
        for (const auto& k : keys->items()) so->keys.push_back(k.asString());
    const auto sprites = root.items("sprites");
    // Every face is asked for by index somewhere in the game, so a short list is an error here
    // rather than a blank bubble later.
    if (sprites.size() < EmojiesSO::kFaces)
        root.at("sprites").fail("needs " + std::to_string(EmojiesSO::kFaces) + " pictures, one per face");
    for (const auto& s : sprites) so->sprites.push_back(s.asString());
    return so;
}

}  // namespace

std::shared_ptr<const EmojiesSO> EmojiesSO::load(const std::filesystem::path& file) {
    return read(engine::JsonReader(engine::JsonReader::parseFile(file), file.string()));
}

std::shared_ptr<const EmojiesSO> EmojiesSO::parse(const std::string& json, const std::string& name) {
    return read(engine::JsonReader(engine::JsonReader::parseText(json, name), name));
}

std::shared_ptr<const EmojiesSO> EmojiesSO::shared() {
    static const std::shared_ptr<const EmojiesSO> so = load(engine::assetFolder() / "ui" / "emojis.json");
    return so;
}

}  // namespace velmora
