#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/SpriteDef.h"

namespace engine {

// A convex polygon of a sprite in the sprite's unit square (0,0 top-left, y down).
struct SpritePolygon {
    std::vector<glm::vec2> points;
    glm::vec4 color{1.0f};
};

// Turns sprite layers into convex polygons, cut at the fill amount. Pure geometry: the drawer
// only maps the points to the screen, so all of this runs (and is tested) without a window.
class SpriteGeometry {
  public:
    static std::vector<SpritePolygon> build(const SpriteDef& sprite, float fillAmount = 1.0f);
    static void addLayer(const SpriteLayer& layer, glm::vec2 spriteSize, std::vector<SpritePolygon>& out);
    // The part of a convex polygon left of x = limit (unit square coordinates).
    static std::vector<glm::vec2> clipRight(const std::vector<glm::vec2>& poly, float limit);
    // A plain rectangle covering the unit square: what an image without a sprite shows.
    static std::vector<SpritePolygon> plainRect(float fillAmount = 1.0f);
};

}  // namespace engine
