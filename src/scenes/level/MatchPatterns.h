#pragma once

namespace velmora {

// Adds the match's own surface patterns to the view: "football" (the ball's patches, on a sphere
// centred on the mesh's origin) and "net" (threads along the uv grid, pattern scale cells per uv
// unit, holes between them) and "markings" (the lines of the level's pitch, to lay over its turf).
// Safe to call again.
void registerMatchPatterns();

}  // namespace velmora
