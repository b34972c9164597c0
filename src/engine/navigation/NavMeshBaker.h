#pragma once
#include <string>
#include <vector>

#include "engine/navigation/NavBuildInput.h"

class dtNavMesh;

namespace engine {

// Turns a build input into a single-tile Detour navigation mesh through the Recast voxel pipeline.
// Levels are one pitch of about 110 × 70, which bakes as one tile in well under a tenth of a second.
class NavMeshBaker {
  public:
    // The caller owns the result (free with dtFreeNavMesh). Null on failure, with `error` saying why.
    static dtNavMesh* bake(const NavBuildInput& input, std::string& error);
    // The two halves of bake: the voxel pipeline's packed tile (empty on failure), and a mesh
    // on a copy of such a tile, which is cheap.
    static std::vector<unsigned char> bakeTile(const NavBuildInput& input, std::string& error);
    static dtNavMesh* meshFrom(const std::vector<unsigned char>& tile, std::string& error);
};

}  // namespace engine
