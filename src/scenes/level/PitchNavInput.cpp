/*
 * Describes a level's walkable ground as one rectangle with a box cut out for each hurdle, either
 * from a given layout or from the one that a stored level number selects in the level list.
 */
#include "scenes/level/PitchNavInput.h"

#include "engine/data/JsonReader.h"
#include "game/data/GameAssets.h"
#include "game/level/LevelSpowner.h"
#include "scenes/level/PitchGeometry.h"

namespace velmora {

engine::NavBuildInput pitchNavInput(const LevelLayout& layout) {
    using namespace pitch;
    // A margin is left around the pitch: x runs from -103 to 1.5 and z from -53.3 to 2.7.
    auto input = engine::NavBuildInput::rectangle({kBackLineX - 3.0f, kCentreZ - kHalfWidth - 1.0f},
                                                  {kGoalLineX + 1.5f, kCentreZ + kHalfWidth + 1.0f});
    // A hurdle's position is at its base, so the box's centre is raised by half its height; the
    // second argument is half the size.
    for (const HurdleLayout& h : layout.hurdles)
        input.addObstacle(h.position + glm::vec3(0.0f, h.size.y * 0.5f, 0.0f), h.size * 0.5f);
    return input;
}

engine::NavBuildInput pitchNavInputOfStoredLevel(int storedLevel) {
    // Only the list and the one level file it names: the game's data loader reads them all.
    const auto listFile = GameAssets::defaultFolder() / "levels" / "levels.json";
    const engine::JsonReader list(engine::JsonReader::parseFile(listFile), listFile.string());
    const auto files = list.items("levels");
    const auto choice = LevelSpowner::chooseLayout(storedLevel, static_cast<int>(files.size()));
    // The chosen index is used only past this check, since an empty list has no entry to read.
    if (files.empty()) list.at("levels").fail("the level list is empty");
    return pitchNavInput(
        GameAssets::loadLevel(listFile.parent_path() / files[static_cast<std::size_t>(choice.index)].asString()));
}

}  // namespace velmora
