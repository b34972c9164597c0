#pragma once
#include <glm/glm.hpp>
#include <string>

namespace engine {

// How a mesh's surface is drawn.
struct Material {
    std::string name;
    glm::vec4 color{1.0f};
    glm::vec4 secondaryColor{1.0f};  // stripes, checks and other procedural patterns
    // "" plain, or the name of a surface pattern: the view's own "stripes" (bands along local x),
    // "hoops" (bands along local y) and "checker" (local x and z), or one the game registered
    // (see SurfacePatterns).
    std::string pattern;
    float patternScale = 1.0f;  // band or check width in local units; grid cells per uv unit for uv patterns
    bool unlit = false;
    bool transparent = false;
    bool doubleSided = false;
};

}  // namespace engine
