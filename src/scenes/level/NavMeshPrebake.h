#pragma once
#include <thread>

#include "engine/navigation/NavBuildInput.h"

namespace velmora {

// Bakes the navigation mesh of the level the game is expected to open first, on a thread of its
// own while the window opens and the first scene is built; the level's own bake then finds the
// tile in the process's cache instead of baking on the frame that spawns it. A wrong guess costs
// only the background bake: the level bakes its own input as before.
class NavMeshPrebake {
  public:
    explicit NavMeshPrebake(engine::NavBuildInput input);
    ~NavMeshPrebake();
    NavMeshPrebake(const NavMeshPrebake&) = delete;
    NavMeshPrebake& operator=(const NavMeshPrebake&) = delete;

  private:
    std::thread baking_;
};

}  // namespace velmora
