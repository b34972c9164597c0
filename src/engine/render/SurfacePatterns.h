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

    // Whether a pattern may discard fragments (holes in a net). A program that can discard tests
    // depth only after shading, so a software rasteriser shades every hidden fragment too.
    static bool discards(int id);

    // Every pattern's declarations, then `vec4 surfaceColor()` choosing among them by uPattern and
    // `vec4 overlayColor()` by uOverlay. Without `discarding`, patterns that discard are left out
    // (drawn plain), for a program that tests depth before shading.
    static std::string shaderFunctions(bool discarding = true);
};

}  // namespace engine
