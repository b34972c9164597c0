/*
 * Scans the level list once, counting mates, defenders and a keeper if there is one.
 */
#include "BusiestLevel.h"

#include <filesystem>

#include "game/data/GameAssets.h"
#include "levelrun/StoredSolutions.h"

namespace bench {

int busiestLevel() {
    const auto levels =
        velmora::GameAssets::loadLevelList(velmora::GameAssets::defaultFolder() / "levels" / "levels.json");
    int best = 0;
    std::size_t most = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::size_t players = levels[i].mates.size() + levels[i].defenders.size() + (levels[i].keeper ? 1 : 0);
        // The file is looked up only for a level that beats the best so far. A tie keeps the
        // earlier level, and no match leaves 0.
        if (players > most && std::filesystem::exists(velmora::StoredSolutions::fileFor(static_cast<int>(i)))) {
            most = players;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace bench
