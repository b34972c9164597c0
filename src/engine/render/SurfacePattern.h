#pragma once
#include <string>

namespace engine {

// A procedural surface pattern of the lit shader, in GLSL (the common subset of desktop 3.30 and
// ES 3.00). `colour` is the body of a function returning the surface colour as a vec4; it may read
// uColor, uSecondaryColor, vLocal (the mesh's local position), vUv, the material's pattern scale
// as `s` (never below 1e-4), call bands(x) (alternating 0 and 1 in unit bands, softened over a
// pixel) and discard. `declarations` go at file scope before it: constants and helper functions,
// named so they clash with no other pattern's. Laid over another surface
// (MeshRenderer::overlayPattern), a pattern's alpha says how much of it covers the lit surface,
// and `s` is 1.
struct SurfacePattern {
    std::string name;
    std::string declarations;
    std::string colour;
};

}  // namespace engine
