/*
 * Holds one ordered list of GLSL patterns for the process and writes it out as shader source. A
 * pattern's number is its place in the list plus one, and id(), discards() and the generated
 * comparisons all rely on that. Entries are never removed or reordered, so a number stays valid
 * once given out. A change raises the revision, which tells holders of older source to generate it
 * again.
 */
#include "engine/render/SurfacePatterns.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

struct Registry {
    std::vector<SurfacePattern> patterns;
    // It only goes up, so a value different from a remembered one means the list has changed
    // since.
    std::uint64_t revision = 1;
};

// The view's own patterns: bands and checks in the mesh's local space, for turf, kits and walls.
Registry& registry() {
    // Built on first use, so add() also works from another file's static initialiser.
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
        // Adding identical GLSL again leaves the revision alone and so causes no rebuild. Changed
        // GLSL is replaced in place, keeping the pattern's number.
        if (it->declarations == pattern.declarations && it->colour == pattern.colour) return;
        *it = std::move(pattern);
    }
    ++r.revision;
}

int SurfacePatterns::id(std::string_view name) {
    if (name.empty()) return 0;
    const auto& all = registry().patterns;
    // The built-in patterns come first, so "stripes" is 1, "checker" 2 and "hoops" 3.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].name == name) return static_cast<int>(i) + 1;
    return 0;
}

std::uint64_t SurfacePatterns::revision() { return registry().revision; }

bool SurfacePatterns::discards(int id) {
    const auto& all = registry().patterns;
    if (id <= 0 || static_cast<std::size_t>(id) > all.size()) return false;
    const SurfacePattern& p = all[static_cast<std::size_t>(id) - 1];
    // This is a plain text search, so the word counts even inside a GLSL comment.
    return p.colour.find("discard") != std::string::npos || p.declarations.find("discard") != std::string::npos;
}

std::string SurfacePatterns::shaderFunctions(bool discarding) {
    const auto& all = registry().patterns;
    // A pattern left out does not renumber the rest: without number 4, the next is still compared
    // with 5, and a surface asking for 4 falls through to the plain return.
    const auto kept = [&](std::size_t i) { return discarding || !discards(static_cast<int>(i) + 1); };
    std::string glsl;
    // Declarations come before both functions, since GLSL needs a name declared before its use.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (kept(i) && !all[i].declarations.empty()) glsl += "// " + all[i].name + "\n" + all[i].declarations + "\n";
    glsl += "vec4 surfaceColor() {\n    float s = max(uPatternScale, 1e-4);\n";
    for (std::size_t i = 0; i < all.size(); ++i)
        if (kept(i))
            glsl += "    if (uPattern == " + std::to_string(i + 1) + ") {  // " + all[i].name + "\n        " +
                    all[i].colour + "\n    }\n";
    glsl += "    return uColor;\n}\n";
    // The same patterns as an overlay, at a scale of one; see-through where none is set.
    glsl += "vec4 overlayColor() {\n    float s = 1.0;\n";
    for (std::size_t i = 0; i < all.size(); ++i)
        if (kept(i))
            glsl += "    if (uOverlay == " + std::to_string(i + 1) + ") {  // " + all[i].name + "\n        " +
                    all[i].colour + "\n    }\n";
    glsl += "    return vec4(0.0);\n}\n";
    return glsl;
}

}  // namespace engine
