/*
 * Writes the shader source that draws a field's lines. pitchMarkings() takes the measurements from
 * MarkingLayout and prints them as constants, which the coverage functions and the colour code
 * then use by name. For each pixel the colour code works out how much every bar, ring and spot
 * covers and keeps the largest value as the alpha of a near-white colour, so crossing lines do not
 * add up. A constant renamed here must be renamed in the shader strings too, as the C++ compiler
 * cannot check them.
 */
#include "scenes/level/PitchMarkings.h"

#include <string>

#include "scenes/level/MarkingLayout.h"

namespace velmora {

namespace {

// How much of a pixel `f` across, centred `d` from a band's middle, the band of half-width `h`
// covers; a straight bar's is its cover along times its cover across, a ring's is taken across it.
constexpr const char* kFunctions = R"(
float markCover(float d, float h, float f) {
    return clamp((min(d + 0.5 * f, h) - max(d - 0.5 * f, -h)) / f, 0.0, 1.0);
}
float markBar(float along, float from, float to, float across, float at, vec2 f) {
    float ends = 0.5 * (to - from) + kMarkHalf;
    return markCover(abs(along - 0.5 * (from + to)), ends, f.x) * markCover(abs(across - at), kMarkHalf, f.y);
}
float markRound(vec2 p, vec2 centre, float radius, float width, vec2 f) {
    vec2 d = p - centre;
    float l = length(d);
    vec2 n = l > 1e-4 ? abs(d) / l : vec2(0.7071);
    return markCover(abs(l - radius), width, max(dot(n, f), 1e-4));
}
)";

// The lines are mirrored across both axes: one quarter of them is looked at.
constexpr const char* kColour = R"(vec2 p = abs(vLocal.xz);
        vec2 f = max(fwidth(vLocal.xz), vec2(1e-4));
        if (p.x > kMarkLength + 1.0 || p.y > kMarkWidth + 1.0) return vec4(0.0);
        float c = markBar(p.y, -kMarkWidth, kMarkWidth, p.x, kMarkLength, f.yx);
        c = max(c, markBar(p.x, -kMarkLength, kMarkLength, p.y, kMarkWidth, f));
        c = max(c, markBar(p.y, -kMarkWidth, kMarkWidth, p.x, 0.0, f.yx));
        float boxFront = kMarkLength - kMarkBoxDepth, areaFront = kMarkLength - kMarkAreaDepth;
        c = max(c, markBar(p.x, boxFront, kMarkLength, p.y, kMarkBoxHalf, f));
        c = max(c, markBar(p.y, -kMarkBoxHalf, kMarkBoxHalf, p.x, boxFront, f.yx));
        c = max(c, markBar(p.x, areaFront, kMarkLength, p.y, kMarkAreaHalf, f));
        c = max(c, markBar(p.y, -kMarkAreaHalf, kMarkAreaHalf, p.x, areaFront, f.yx));
        c = max(c, markRound(p, vec2(0.0), kMarkCircle, kMarkHalf, f));
        c = max(c, markRound(p, vec2(0.0), 0.0, kMarkSpot, f));
        vec2 spot = vec2(kMarkLength - kMarkSpotDistance, 0.0);
        c = max(c, markRound(p, spot, 0.0, kMarkSpot, f));
        // The arc about the spot shows only outside the box.
        float outside = clamp((boxFront - p.x) / f.x + 0.5, 0.0, 1.0);
        c = max(c, markRound(p, spot, kMarkCircle, kMarkHalf, f) * outside);
        return vec4(0.95, 0.97, 0.95, c);)";

// std::to_string writes six decimals, so a whole number still reads as a float in the shader: 9
// becomes 9.000000. Anything finer than a millionth is lost.
std::string constant(const char* name, float value) {
    return "const float " + std::string(name) + " = " + std::to_string(value) + ";\n";
}

}  // namespace

engine::SurfacePattern pitchMarkings(glm::vec2 size, float lineWidth) {
    const MarkingLayout l = MarkingLayout::of(size, lineWidth);
    const std::string constants = constant("kMarkHalf", l.width * 0.5f) + constant("kMarkLength", l.halfLength) +
                                  constant("kMarkWidth", l.halfWidth) + constant("kMarkBoxDepth", l.boxDepth) +
                                  constant("kMarkBoxHalf", l.boxHalf) + constant("kMarkAreaDepth", l.areaDepth) +
                                  constant("kMarkAreaHalf", l.areaHalf) + constant("kMarkCircle", l.circle) +
                                  constant("kMarkSpotDistance", l.spot) + constant("kMarkSpot", l.spotRadius);
    // The constants go first because the shader language needs a name declared before the
    // functions that use it.
    return {"markings", constants + kFunctions, kColour};
}

}  // namespace velmora
