#pragma once
#include <functional>
#include <thread>

#include "engine/navigation/NavBuildInput.h"

namespace velmora {

// Bakes the navigation mesh of the level the game is expected to open first, on a thread of its
// own while the data files load, the window opens and the first scene is built; the level's own
// bake then finds the tile in the process's cache instead of baking on the frame that spawns it.
// A wrong guess costs only the background bake: the level bakes its own input as before.
class NavMeshPrebake {
  public:
    // `input` runs on the thread too; if it throws, nothing is baked (the game reports the bad
    // file itself when it reads it).
    explicit NavMeshPrebake(std::function<engine::NavBuildInput()> input);

  private:
    std::jthread baking_;  // joined when the prebake goes
};

}  // namespace velmora
