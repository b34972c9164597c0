#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/SurfacePattern.h"

namespace engine {

// The surface patterns a material may name, for every view of the process. The view's own
// generic ones ("stripes", "checker", "hoops") are always there; the game adds its own at
// start-up. A view picks up patterns added after it was made on its next frame, by rebuilding
// its lit program.
class SurfacePatterns {
  public:
    SurfacePatterns() = delete;

    // Adds a pattern, or replaces the GLSL of the one of the same name.
    static void add(SurfacePattern pattern);

    // The shader's number for a pattern (1, 2, ... in the order first added); 0 (plain) for ""
    // and unknown names.
    static int id(std::string_view name);

    // Changes whenever a pattern is added or its GLSL replaced.
    static std::uint64_t revision();

    // Every pattern's declarations, then `vec4 surfaceColor()` choosing among them by uPattern.
    static std::string shaderFunctions();
};

}  // namespace engine
