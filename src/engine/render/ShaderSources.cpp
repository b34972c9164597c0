/*
 * Holds the GLSL text of the view's programs as string constants, each pulled in by an #include
 * that supplies the initialiser. Only the lit fragment shader is put together at run time, from
 * the tap count, two fixed parts and the functions of the registered surface patterns.
 */
#include "engine/render/ShaderSources.h"

#include "engine/render/SurfacePatterns.h"

namespace engine {

const char* const ShaderSources::litVertex =
#include "engine/render/shaders/lit.vert.glsl.inc"
    ;

const char* const ShaderSources::litFragmentInputs =
#include "engine/render/shaders/lit-inputs.frag.glsl.inc"
    ;

const char* const ShaderSources::litFragmentLighting =
#include "engine/render/shaders/lit-lighting.frag.glsl.inc"
    ;

// Any count other than 1 becomes 4, so 2 also gives 4 taps. The order is fixed by GLSL, which
// needs names declared before use: the constant first, the lighting last. The text reflects the
// patterns registered at the time of the call, so a later registration needs a new call and a new
// program.
std::string ShaderSources::litFragment(int shadowTaps, bool discarding) {
    // A constant, so the compiler drops the taps not taken.
    const std::string taps = "const int kShadowTaps = " + std::to_string(shadowTaps == 1 ? 1 : 4) + ";\n";
    // A blank line sets the patterns' functions apart from the inputs' helpers.
    return taps + litFragmentInputs + "\n" + SurfacePatterns::shaderFunctions(discarding) + litFragmentLighting;
}

const char* const ShaderSources::depthVertex =
#include "engine/render/shaders/depth.vert.glsl.inc"
    ;

const char* const ShaderSources::depthFragment =
#include "engine/render/shaders/depth.frag.glsl.inc"
    ;

const char* const ShaderSources::spriteVertex =
#include "engine/render/shaders/sprite.vert.glsl.inc"
    ;

const char* const ShaderSources::spriteFragment =
#include "engine/render/shaders/sprite.frag.glsl.inc"
    ;

const char* const ShaderSources::screenVertex =
#include "engine/render/shaders/screen.vert.glsl.inc"
    ;

const char* const ShaderSources::smoothEdgesFragment =
#include "engine/render/shaders/smooth-edges.frag.glsl.inc"
    ;

const char* const ShaderSources::layerVertex =
#include "engine/render/shaders/layer.vert.glsl.inc"
    ;

const char* const ShaderSources::layerFragment =
#include "engine/render/shaders/layer.frag.glsl.inc"
    ;

}  // namespace engine
