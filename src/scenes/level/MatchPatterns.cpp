/*
 * Holds the shader code for the ball and net patterns and registers it with the engine, together
 * with the pitch markings. The markings are sized from line to line, not to the larger turf mesh
 * they are laid over.
 */
#include "scenes/level/MatchPatterns.h"

#include "engine/render/SurfacePatterns.h"
#include "scenes/level/PitchGeometry.h"
#include "scenes/level/PitchMarkings.h"

namespace velmora {

namespace {

// The twelve patch centres of a ball: the corners of an icosahedron.
constexpr const char* kFootballPatches = R"(const vec3 kPatches[12] = vec3[12](
    vec3(0.0, 0.5257, 0.8507), vec3(0.0, -0.5257, 0.8507), vec3(0.0, 0.5257, -0.8507), vec3(0.0, -0.5257, -0.8507),
    vec3(0.5257, 0.8507, 0.0), vec3(-0.5257, 0.8507, 0.0), vec3(0.5257, -0.8507, 0.0), vec3(-0.5257, -0.8507, 0.0),
    vec3(0.8507, 0.0, 0.5257), vec3(-0.8507, 0.0, 0.5257), vec3(0.8507, 0.0, -0.5257), vec3(-0.8507, 0.0, -0.5257));)";

constexpr const char* kFootball = R"(vec3 d = normalize(vLocal);
        float nearest = 0.0;
        for (int i = 0; i < 12; ++i) nearest = max(nearest, dot(d, kPatches[i]));
        float edge = max(fwidth(nearest), 1e-4);
        return mix(uColor, uSecondaryColor, smoothstep(0.935 - edge, 0.935 + edge, nearest));)";

// Thin threads along the texture grid, holes between them.
constexpr const char* kNet = R"(vec2 f = fract(vUv * s);
        vec2 d = min(f, 1.0 - f) / max(fwidth(vUv * s), vec2(1e-4));
        float thread = 1.0 - clamp(min(d.x, d.y) - 0.5, 0.0, 1.0);
        if (thread < 0.05) discard;
        return vec4(uColor.rgb, uColor.a * thread);)";

}  // namespace

void registerMatchPatterns() {
    engine::SurfacePatterns::add({"football", kFootballPatches, kFootball});
    engine::SurfacePatterns::add({"net", "", kNet});
    engine::SurfacePatterns::add(pitchMarkings({pitch::kGoalLineX - pitch::kBackLineX, 2.0f * pitch::kHalfWidth}));
}

}  // namespace velmora
