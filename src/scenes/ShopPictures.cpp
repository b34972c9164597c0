/*
 * Draws the shop's card pictures as stacks of simple shapes, placed by fractions of the card from
 * 0 to 1. Each picture lays down its base in the main colour, adds details in the secondary colour
 * and ends with a translucent highlight, so the order of the pushes decides what covers what. Two
 * helpers lay out bands and checks for both ball and shirt, and the caller passes a function that
 * tells them where the shape ends.
 */
#include <cmath>
#include <functional>

#include "scenes/ShopLooks.h"

namespace velmora::ShopLooks {

namespace {

using Shape = engine::SpriteLayer::Shape;

constexpr glm::vec4 kOutline{0.04f, 0.07f, 0.13f, 0.6f};
constexpr glm::vec4 kShine{1.0f, 1.0f, 1.0f, 0.28f};

engine::SpriteLayer layer(Shape shape, glm::vec4 box, glm::vec4 colour) {
    engine::SpriteLayer l;
    l.shape = shape;
    l.box = box;
    l.color = colour;
    return l;
}

glm::vec4 centredBox(glm::vec2 centre, float half) {
    return {centre.x - half, centre.y - half, centre.x + half, centre.y + half};
}

// Bands of `look` inside the area [from, to] on one axis: every other band in the secondary
// colour, each as wide on the other axis as `span(middle)` allows.
void bands(engine::SpriteDef& def, const ItemLook& look, bool vertical, float from, float to,
           const std::function<glm::vec2(float)>& span) {
    const int n = look.bands;
    const float step = (to - from) / static_cast<float>(n);
    // Starting at 1 leaves the first band in the main colour: 5 bands draw numbers 1 and 3, and a
    // single band draws nothing.
    for (int k = 1; k < n; k += 2) {
        const float a = from + step * static_cast<float>(k), b = a + step;
        // The extent is taken at the band's middle, and an empty one drops the band.
        const glm::vec2 extent = span(0.5f * (a + b));
        if (extent.y <= extent.x) continue;
        const glm::vec4 box = vertical ? glm::vec4(a, extent.x, b, extent.y) : glm::vec4(extent.x, a, extent.y, b);
        def.layers.push_back(layer(Shape::Rect, box, look.secondary));
    }
}

// Checks of `look` over [lo, hi]² where `inside` holds for the cell's centre.
void checks(engine::SpriteDef& def, const ItemLook& look, glm::vec2 lo, glm::vec2 hi,
            const std::function<bool(glm::vec2, float)>& inside) {
    const int n = look.bands;
    const glm::vec2 cell = (hi - lo) / static_cast<float>(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Cells with an even sum keep the main colour, so the one at lo is never painted; with
            // n = 2 only (0, 1) and (1, 0) can be.
            if ((i + j) % 2 == 0) continue;
            const glm::vec2 a = lo + cell * glm::vec2(static_cast<float>(i), static_cast<float>(j));
            // The test gets the centre and half the longer side, so the caller can allow for the
            // cell's size as well as its place.
            if (!inside(a + 0.5f * cell, 0.5f * std::max(cell.x, cell.y))) continue;
            def.layers.push_back(layer(Shape::Rect, {a.x, a.y, a.x + cell.x, a.y + cell.y}, look.secondary));
        }
}

}  // namespace

engine::SpriteDef footballPicture(const std::string& name, const ItemLook& look) {
    engine::SpriteDef def{name, {170.0f, 170.0f}, {}};
    def.layers.push_back(layer(Shape::Circle, {0.02f, 0.02f, 0.98f, 0.98f}, kOutline));
    def.layers.push_back(layer(Shape::Circle, {0.06f, 0.06f, 0.94f, 0.94f}, look.colour));
    constexpr float kRadius = 0.44f;
    // How far the ball reaches across at a distance from its centre, a little inside the rim.
    auto chord = [](float at) {
        const float d = std::abs(at - 0.5f);
        // At the centre this gives 0.9 * 0.44 = 0.396, a span from 0.104 to 0.896. From the radius
        // outward the half is zero, which keeps the root real and makes bands() skip the band.
        const float half = d < kRadius ? 0.9f * std::sqrt(kRadius * kRadius - d * d) : 0.0f;
        return glm::vec2(0.5f - half, 0.5f + half);
    };
    if (look.pattern == "football") {
        engine::SpriteLayer centre = layer(Shape::Polygon, centredBox({0.5f, 0.5f}, 0.13f), look.secondary);
        centre.count = 5;
        def.layers.push_back(centre);
        for (int k = 0; k < 5; ++k) {
            // The outer patches sit 72 degrees apart, starting at 36; k = 2 gives 180 degrees and
            // a centre at (0.5, 0.8).
            const float a = glm::radians(36.0f + 72.0f * static_cast<float>(k));
            engine::SpriteLayer patch =
                layer(Shape::Polygon, centredBox({0.5f + 0.3f * std::sin(a), 0.5f - 0.3f * std::cos(a)}, 0.085f),
                      look.secondary);
            patch.count = 5;
            patch.rotation = 36.0f;
            def.layers.push_back(patch);
        }
    } else if (look.pattern == "hoops" || look.pattern == "stripes") {
        bands(def, look, look.pattern == "stripes", 0.06f, 0.94f, chord);
    } else if (look.pattern == "checker") {
        // With 4 bands half a cell is 0.11, so a check is drawn only when its centre lies within
        // 0.44 - 0.088 = 0.352 of the middle.
        checks(def, look, {0.06f, 0.06f}, {0.94f, 0.94f},
               [](glm::vec2 c, float half) { return glm::length(c - glm::vec2(0.5f)) + half * 0.8f < kRadius; });
    }
    def.layers.push_back(layer(Shape::Circle, {0.2f, 0.15f, 0.44f, 0.37f}, kShine));
    return def;
}

engine::SpriteDef kitPicture(const std::string& name, const ItemLook& look) {
    engine::SpriteDef def{name, {170.0f, 170.0f}, {}};
    // Sleeves go first because their inner ends, at x 0.33 and 0.67, lie under the body, which
    // spans 0.27 to 0.73.
    for (float side : {-1.0f, 1.0f}) {
        engine::SpriteLayer sleeve = layer(Shape::Polyline, {0.0f, 0.0f, 1.0f, 1.0f}, look.colour);
        sleeve.points = {{0.5f + side * 0.17f, 0.25f}, {0.5f + side * 0.37f, 0.47f}};
        sleeve.thickness = 0.17f;
        def.layers.push_back(sleeve);
    }
    def.layers.push_back(layer(Shape::Rounded, {0.27f, 0.18f, 0.73f, 0.9f}, look.colour));
    // The pattern area is smaller than the body, leaving a border of the main colour; a pattern
    // not named below leaves the shirt plain.
    constexpr glm::vec2 kLo{0.3f, 0.24f}, kHi{0.7f, 0.87f};
    if (look.pattern == "stripes") {
        bands(def, look, true, kLo.x, kHi.x, [](float) { return glm::vec2(kLo.y, kHi.y); });
    } else if (look.pattern == "hoops") {
        bands(def, look, false, kLo.y, kHi.y, [](float) { return glm::vec2(kLo.x, kHi.x); });
    } else if (look.pattern == "checker") {
        checks(def, look, kLo, kHi, [](glm::vec2, float) { return true; });
    }
    // Drawn after the pattern so that the neck covers bands and checks, which begin at 0.24.
    def.layers.push_back(layer(Shape::Circle, {0.4f, 0.12f, 0.6f, 0.27f}, kOutline));
    def.layers.push_back(layer(Shape::Rounded, {0.31f, 0.22f, 0.4f, 0.6f}, kShine));
    return def;
}

// Only the two colours of the look matter here; its pattern and band count have no effect.
engine::SpriteDef celebrationPicture(const std::string& name, const ItemLook& look) {
    engine::SpriteDef def{name, {170.0f, 170.0f}, {}};
    def.layers.push_back(layer(Shape::Circle, {0.04f, 0.04f, 0.96f, 0.96f}, look.colour));
    engine::SpriteLayer star = layer(Shape::Star, {0.2f, 0.18f, 0.8f, 0.78f}, look.secondary);
    star.count = 5;
    star.inner = 0.45f;
    def.layers.push_back(star);
    engine::SpriteLayer ring = layer(Shape::Ring, {0.1f, 0.1f, 0.9f, 0.9f}, kShine);
    ring.thickness = 0.05f;
    def.layers.push_back(ring);
    return def;
}

}  // namespace velmora::ShopLooks
