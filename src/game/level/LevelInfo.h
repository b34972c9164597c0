#pragma once
#include <vector>

#include "engine/core/Prefab.h"

namespace velmora {

// The ordered list of level templates, indexed by level index. Each template builds a level
// root that carries a LevelDetails.
struct LevelInfo {
    std::vector<engine::Prefab> Levels;
};

}  // namespace velmora
