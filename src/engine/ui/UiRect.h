#pragma once
#include <array>
#include <glm/glm.hpp>

namespace engine {

// A laid-out UI rectangle. Its own frame has the origin at the pivot, x right, y up, in reference
// units; `min`/`max` bound the rectangle in that frame and `toScreen` maps the frame to screen
// pixels (top-left origin, y down). Rotation and scale of the whole parent chain are in the matrix.
struct UiRect {
    glm::mat3 toScreen{1.0f};
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 screenPoint(glm::vec2 local) const {
        const glm::vec3 p = toScreen * glm::vec3(local, 1.0f);
        return {p.x, p.y};
    }
    glm::vec2 localPoint(glm::vec2 screen) const {
        const glm::vec3 p = glm::inverse(toScreen) * glm::vec3(screen, 1.0f);
        return {p.x, p.y};
    }
    // Corners in screen pixels: top-left, top-right, bottom-right, bottom-left.
    std::array<glm::vec2, 4> screenCorners() const {
        return {screenPoint({min.x, max.y}), screenPoint({max.x, max.y}), screenPoint({max.x, min.y}),
                screenPoint({min.x, min.y})};
    }
    glm::vec2 screenCenter() const { return screenPoint((min + max) * 0.5f); }
    // Screen pixels per reference unit along x (uniform scale is assumed for text sizes).
    float pixelScale() const { return glm::length(glm::vec2(toScreen[0][0], toScreen[0][1])); }
    bool contains(glm::vec2 screen) const {
        if (glm::determinant(toScreen) == 0.0f) return false;
        const glm::vec2 p = localPoint(screen);
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

}  // namespace engine
