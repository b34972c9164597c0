#pragma once
#include <string>

#include "engine/navigation/NavBuildInput.h"

class dtNavMesh;

namespace engine {

// Turns a build input into a single-tile Detour navigation mesh through the Recast voxel pipeline.
// Levels are one pitch of about 110 × 70, which bakes as one tile in well under a tenth of a second.
class NavMeshBaker {
  public:
    // The caller owns the result (free with dtFreeNavMesh). Null on failure, with `error` saying why.
    static dtNavMesh* bake(const NavBuildInput& input, std::string& error);
};

}  // namespace engine
