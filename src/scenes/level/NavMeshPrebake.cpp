#include "scenes/level/NavMeshPrebake.h"

#include <DetourNavMesh.h>

#include <string>
#include <utility>

#include "engine/navigation/NavMeshCache.h"

namespace velmora {

NavMeshPrebake::NavMeshPrebake(std::function<engine::NavBuildInput()> input)
    : baking_([input = std::move(input)] {
          try {
              // A failed bake is not kept: the level bakes again and reports why.
              std::string error;
              if (dtNavMesh* mesh = engine::NavMeshCache::mesh(input(), error)) dtFreeNavMesh(mesh);
          } catch (...) {
          }
      }) {}

}  // namespace velmora
