#pragma once
#include <string>

#include "engine/navigation/NavBuildInput.h"

class dtNavMesh;

namespace engine {

// Navigation meshes baked once per process: every level load bakes its pitch, and a pitch played
// again (a retry, the next level on the same layout) gets a mesh on the tile already baked for an
// input equal to the byte. Holds the tiles of the last few pitches.
class NavMeshCache {
  public:
    static constexpr std::size_t kPitches = 16;

    // As NavMeshBaker::bake: the caller owns the result; null on failure, with `error` saying why.
    static dtNavMesh* mesh(const NavBuildInput& input, std::string& error);
    // How many bakes went through the voxel pipeline in this process.
    static std::size_t bakes();
};

}  // namespace engine
