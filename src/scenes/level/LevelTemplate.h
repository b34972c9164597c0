#pragma once
#include <memory>

#include "engine/core/Prefab.h"
#include "game/data/LevelLayout.h"
#include "scenes/level/LevelContext.h"

namespace velmora {

// A level template from its layout: pitch, goal, boundaries, hurdles and players, with the
// starting carrier holding the scene's ball. Building it also bakes the navigation mesh.
engine::Prefab makeLevelTemplate(const LevelLayout& layout, std::shared_ptr<LevelContext> context);

}  // namespace velmora
