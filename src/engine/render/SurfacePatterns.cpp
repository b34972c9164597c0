#include "engine/render/SurfacePatterns.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

struct Registry {
    std::vector<SurfacePattern> patterns;
    std::uint64_t revision = 1;
};

// The view's own patterns: bands and checks in the mesh's local space, for turf, kits and walls.
Registry& registry() {
    static Registry r{{
        {"stripes", "", "return mix(uColor, uSecondaryColor, bands(vLocal.x / s));"},
        {"checker", "",
         "float checks = abs(bands(vLocal.x / s) - bands(vLocal.z / s));\n"
         "        return mix(uColor, uSecondaryColor, checks);"},
        {"hoops", "", "return mix(uColor, uSecondaryColor, bands(vLocal.y / s));"},
    }};
    return r;
}

}  // namespace

void SurfacePatterns::add(SurfacePattern pattern) {
    Registry& r = registry();
    auto it = std::find_if(r.patterns.begin(), r.patterns.end(),
                           [&](const SurfacePattern& p) { return p.name == pattern.name; });
    if (it == r.patterns.end()) {
        r.patterns.push_back(std::move(pattern));
    } else {
        if (it->declarations == pattern.declarations && it->colour == pattern.colour) return;
        *it = std::move(pattern);
    }
    ++r.revision;
}

int SurfacePatterns::id(std::string_view name) {
    if (name.empty()) return 0;
    const auto& all = registry().patterns;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].name == name) return static_cast<int>(i) + 1;
    return 0;
}

std::uint64_t SurfacePatterns::revision() { return registry().revision; }

std::string SurfacePatterns::shaderFunctions() {
    const auto& all = registry().patterns;
    std::string glsl;
    for (const SurfacePattern& p : all)
        if (!p.declarations.empty()) glsl += "// " + p.name + "\n" + p.declarations + "\n";
    glsl += "vec4 surfaceColor() {\n    float s = max(uPatternScale, 1e-4);\n";
    for (std::size_t i = 0; i < all.size(); ++i)
        glsl += "    if (uPattern == " + std::to_string(i + 1) + ") {  // " + all[i].name + "\n        " +
                all[i].colour + "\n    }\n";
    glsl += "    return uColor;\n}\n";
    // The same patterns as an overlay, at a scale of one; see-through where none is set.
    glsl += "vec4 overlayColor() {\n    float s = 1.0;\n";
    for (std::size_t i = 0; i < all.size(); ++i)
        glsl += "    if (uOverlay == " + std::to_string(i + 1) + ") {  // " + all[i].name + "\n        " +
                all[i].colour + "\n    }\n";
    glsl += "    return vec4(0.0);\n}\n";
    return glsl;
}

}  // namespace engine
