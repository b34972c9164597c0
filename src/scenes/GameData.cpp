#include "scenes/GameData.h"

#include "game/data/GameAssets.h"
#include "game/players/CeleBrationData.h"

namespace velmora {

const GameData& GameData::get() {
    static const GameData data = [] {
        const auto folder = GameAssets::defaultFolder();
        GameData d;
        d.tuning = GameAssets::loadTuning(folder / "tuning.json");
        d.environments = GameAssets::loadEnvironments(folder / "environments.json");
        d.levels = GameAssets::loadLevelList(folder / "levels" / "levels.json");
        d.celebration = CeleBrationData::load(folder / "celebration.json");
        return d;
    }();
    return data;
}

}  // namespace velmora
