#pragma once
#include "engine/navigation/NavBuildInput.h"
#include "game/data/LevelLayout.h"

namespace velmora {

// What a level's navigation mesh is baked from: the pitch inside its boards, with the level's
// hurdles cut out. The same layout gives the same input to the byte, so a bake made ahead of the
// level (at start-up) is the one the level finds.
engine::NavBuildInput pitchNavInput(const LevelLayout& layout);

// The same for the layout a stored level number plays, read from the level list on its own: at
// start-up this runs beside the loading of the game's data, which it does not wait for. Throws
// engine::AssetError as the level list's loader does.
engine::NavBuildInput pitchNavInputOfStoredLevel(int storedLevel);

}  // namespace velmora
