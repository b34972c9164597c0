#pragma once
#include <string>

namespace engine {

// GLSL bodies of the view's programs, without the version header (see ShaderProgram::header):
// each compiles as desktop GLSL 3.30 and as GLSL ES 3.00. Each text is a file of
// engine/render/shaders/ built into the engine (cmake/EmbedGlsl.cmake), opening with a newline.
struct ShaderSources {
    // Lit and unlit surfaces with procedural patterns and a filtered shadow lookup.
    static const char* const litVertex;
    // The lit fragment program: its inputs and helpers, the registered surface patterns, then the
    // lighting (see SurfacePatterns), with 1 or 4 shadow taps; without `discarding`, leaving out
    // the patterns that discard.
    static std::string litFragment(int shadowTaps = 1, bool discarding = true);
    static const char* const litFragmentInputs;
    static const char* const litFragmentLighting;
    // Depth only, for the shadow map.
    static const char* const depthVertex;
    static const char* const depthFragment;
    // Coloured camera-facing strips and round particle sprites.
    static const char* const spriteVertex;
    static const char* const spriteFragment;
    // A full-screen pass over the drawn scene that softens stair-stepped edges, in place of
    // multisampling (see EdgeSmoothing).
    static const char* const screenVertex;
    static const char* const smoothEdgesFragment;
    // The overlay's finished layer blended over the frame, pixel for pixel (see OverlayLayer).
    static const char* const layerVertex;
    static const char* const layerFragment;
};

}  // namespace engine
