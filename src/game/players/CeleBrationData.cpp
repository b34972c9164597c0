/*
 * Builds the celebration spots from JSON, given as a file or as text; both entry points wrap the
 * parsed root with a name for error messages and share read().
 */
#include "game/players/CeleBrationData.h"

#include <nlohmann/json.hpp>

#include "engine/data/JsonReader.h"

namespace velmora {

namespace {

std::shared_ptr<const CeleBrationData> read(const engine::JsonReader& root) {
    auto data = std::make_shared<CeleBrationData>();
    const auto spots = root.items("celeBrationPositions");
    // Checked before a spot is converted: four spots fail here, while five or more pass and all of
    // them are kept.
    if (spots.size() < CeleBrationData::kSpotsUsed)
        root.at("celeBrationPositions")
            .fail("needs at least " + std::to_string(CeleBrationData::kSpotsUsed) + " spots");
    for (const auto& spot : spots) data->celeBrationPositions.push_back(spot.asVec3());
    return data;
}

}  // namespace

std::shared_ptr<const CeleBrationData> CeleBrationData::load(const std::filesystem::path& file) {
    return read(engine::JsonReader(engine::JsonReader::parseFile(file), file.string()));
}

std::shared_ptr<const CeleBrationData> CeleBrationData::parse(const std::string& json, const std::string& name) {
    return read(engine::JsonReader(engine::JsonReader::parseText(json, name), name));
}

}  // namespace velmora
