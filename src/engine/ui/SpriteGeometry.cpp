/*
 * Converts each sprite layer into convex polygons, working in the sprite's own units and dividing
 * by its size at the end to reach the unit square. Concave or hollow shapes are split into
 * triangles, quads and caps, because the clipping step and the output format expect convex pieces.
 * Polygons are appended in layer order, so later layers come later in the result. The horizontal
 * fill is then applied by cutting every piece at one vertical line.
 */
#include "engine/ui/SpriteGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using Shape = SpriteLayer::Shape;
constexpr float kPi = 3.14159265358979f;

struct Box {
    glm::vec2 min, max;
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    float shorter() const { return std::min(size().x, size().y); }
};

// Point on the ellipse of the box; angle in degrees clockwise from the top (y grows down).
glm::vec2 onEllipse(const Box& b, glm::vec2 radii, float degrees) {
    // At 0 the offset is (0, -radii.y), the top; at 90 it is (radii.x, 0), the right. On a
    // stretched box the angle is the ellipse's parameter, not the true direction from the centre.
    const float a = glm::radians(degrees);
    return b.center() + glm::vec2(std::sin(a) * radii.x, -std::cos(a) * radii.y);
}

// Coinciding neighbours (a pill's corner arcs meet) would give edges with no direction.
void push(std::vector<SpritePolygon>& out, std::vector<glm::vec2> pts, const glm::vec4& c) {
    // Neighbours are compared first, then the last point with the first, since the outline closes
    // on itself. The distance is in sprite units, as scaling to the unit square comes later.
    std::vector<glm::vec2> clean;
    for (glm::vec2 p : pts)
        if (clean.empty() || glm::distance(clean.back(), p) > 1e-4f) clean.push_back(p);
    while (clean.size() > 1 && glm::distance(clean.front(), clean.back()) <= 1e-4f) clean.pop_back();
    // With fewer than three distinct points nothing encloses an area, so the shape adds no
    // polygon.
    if (clean.size() >= 3) out.push_back({std::move(clean), c});
}

// Star-shaped outlines (stars, gears) are concave: fan them from the centre into triangles.
void fan(std::vector<SpritePolygon>& out, glm::vec2 center, const std::vector<glm::vec2>& outline, const glm::vec4& c) {
    // The modulo joins the last outline point to the first, closing the fan. This needs every
    // outline point to be visible from the centre.
    for (std::size_t i = 0; i < outline.size(); ++i)
        push(out, {center, outline[i], outline[(i + 1) % outline.size()]}, c);
}

void roundedRect(std::vector<SpritePolygon>& out, const Box& b, float radius, const glm::vec4& c) {
    // Capped at half the shorter side, where the corner arcs meet: a 100 by 40 box with radius 0.5
    // gets r = 20 and becomes a pill.
    const float r = std::min(radius * b.shorter(), b.shorter() * 0.5f);
    if (r <= 0.0f) {
        push(out, {b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}}, c);
        return;
    }
    const int seg = 6;
    // Corner centres clockwise from the top-right, each sweeping a quarter turn.
    const glm::vec2 centers[4] = {
        {b.max.x - r, b.min.y + r}, {b.max.x - r, b.max.y - r}, {b.min.x + r, b.max.y - r}, {b.min.x + r, b.min.y + r}};
    std::vector<glm::vec2> pts;
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= seg; ++i) {
            // Seven points per corner, both ends included, 28 in all. Corner 0 turns from the top
            // to the right; the straight sides are the gaps between one corner's last point and
            // the next one's first.
            const float a = glm::radians(90.0f * static_cast<float>(k) + 90.0f * static_cast<float>(i) / seg);
            pts.push_back(centers[k] + glm::vec2(std::sin(a), -std::cos(a)) * r);
        }
    push(out, std::move(pts), c);
}

void ring(std::vector<SpritePolygon>& out, const Box& b, const SpriteLayer& l) {
    const glm::vec2 outer = b.size() * 0.5f;
    const float t = l.thickness * b.shorter();
    // The same stroke is taken off both axes: a 100 by 60 box with thickness 0.2 has t = 12, outer
    // radii 50 and 30, inner 38 and 18. A stroke thicker than a radius stops at zero instead of
    // turning inside out.
    const glm::vec2 inner = glm::max(outer - glm::vec2(t), glm::vec2(0.0f));
    // One piece per 10 degrees, rounded up: 360 gives 36 and 45 gives 5. Short arcs still get
    // four.
    const int seg = std::max(4, static_cast<int>(std::ceil(l.arcSweep / 10.0f)));
    for (int i = 0; i < seg; ++i) {
        const float a0 = l.arcStart + l.arcSweep * static_cast<float>(i) / static_cast<float>(seg);
        const float a1 = l.arcStart + l.arcSweep * static_cast<float>(i + 1) / static_cast<float>(seg);
        // A ring is not convex, so each piece is its own quad. With both inner radii at zero the
        // two inner points coincide and push leaves a triangle.
        push(out, {onEllipse(b, outer, a0), onEllipse(b, outer, a1), onEllipse(b, inner, a1), onEllipse(b, inner, a0)},
             l.color);
    }
}

void polyline(std::vector<SpritePolygon>& out, const Box& b, const SpriteLayer& l) {
    const float half = l.thickness * b.shorter() * 0.5f;
    std::vector<glm::vec2> pts;
    for (glm::vec2 p : l.points) pts.push_back(b.min + p * b.size());
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const glm::vec2 d = pts[i + 1] - pts[i];
        const float len = glm::length(d);
        // Repeated points have no direction and would divide by zero; their cap below is still
        // drawn.
        if (len <= 0.0f) continue;
        // Perpendicular to the segment and half a stroke long, so adding and subtracting it gives
        // the two long sides.
        const glm::vec2 n = glm::vec2(-d.y, d.x) / len * half;
        push(out, {pts[i] + n, pts[i + 1] + n, pts[i + 1] - n, pts[i] - n}, l.color);
    }
    // Round joints and caps, so bent strokes (ticks, arrows) have no notches.
    for (glm::vec2 p : pts) {
        std::vector<glm::vec2> cap;
        for (int i = 0; i < 12; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / 12.0f;
            cap.push_back(p + glm::vec2(std::cos(a), std::sin(a)) * half);
        }
        push(out, std::move(cap), l.color);
    }
}

// Shoelace sum, signed by the winding direction, which is why build takes the absolute value.
float area(const std::vector<glm::vec2>& pts) {
    float a = 0.0f;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const glm::vec2 p = pts[i], q = pts[(i + 1) % pts.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

}  // namespace

// Appends to out and needs a spriteSize that is not zero on either axis, as the points are divided
// by it.
void SpriteGeometry::addLayer(const SpriteLayer& l, glm::vec2 spriteSize, std::vector<SpritePolygon>& out) {
    // Shapes are made in the sprite's own units, so corners stay round and strokes even on
    // sprites that are not square, then brought back to the unit square.
    const std::size_t first = out.size();
    const Box b{glm::vec2(l.box.x, l.box.y) * spriteSize, glm::vec2(l.box.z, l.box.w) * spriteSize};
    const glm::vec2 radii = b.size() * 0.5f;
    switch (l.shape) {
        case Shape::Rect: roundedRect(out, b, 0.0f, l.color); break;
        case Shape::Rounded: roundedRect(out, b, l.radius, l.color); break;
        case Shape::Circle: {
            std::vector<glm::vec2> pts;
            // 40 points at 9 degrees make the full 360 without repeating the first.
            for (int i = 0; i < 40; ++i) pts.push_back(onEllipse(b, radii, 9.0f * static_cast<float>(i)));
            push(out, std::move(pts), l.color);
            break;
        }
        case Shape::Ring: ring(out, b, l); break;
        case Shape::Polygon: {
            std::vector<glm::vec2> pts;
            for (int i = 0; i < l.count; ++i)
                pts.push_back(
                    onEllipse(b, radii, l.rotation + 360.0f * static_cast<float>(i) / static_cast<float>(l.count)));
            push(out, std::move(pts), l.color);
            break;
        }
        case Shape::Star: {
            std::vector<glm::vec2> outline;
            // Tips and notches alternate, tips on even indices: five points give ten corners 36
            // degrees apart, the first tip at the top when rotation is 0.
            const int n = l.count * 2;
            for (int i = 0; i < n; ++i) {
                const glm::vec2 r = (i % 2 == 0) ? radii : radii * l.inner;
                outline.push_back(onEllipse(b, r, l.rotation + 360.0f * static_cast<float>(i) / static_cast<float>(n)));
            }
            fan(out, b.center(), outline, l.color);
            break;
        }
        case Shape::Gear: {
            std::vector<glm::vec2> outline;
            // With 8 teeth a step is 45 degrees: flank up to 6.75, top to 20.25, flank down to 27,
            // then root until the next tooth starts at 45.
            const float step = 360.0f / static_cast<float>(l.count);
            for (int i = 0; i < l.count; ++i) {
                const float a = l.rotation + step * static_cast<float>(i);
                // Each tooth: up the flank, across the top, down the flank, along the root.
                outline.push_back(onEllipse(b, radii * l.inner, a));
                outline.push_back(onEllipse(b, radii, a + step * 0.15f));
                outline.push_back(onEllipse(b, radii, a + step * 0.45f));
                outline.push_back(onEllipse(b, radii * l.inner, a + step * 0.6f));
            }
            fan(out, b.center(), outline, l.color);
            break;
        }
        case Shape::Polyline: polyline(out, b, l); break;
    }
    // Starts at first because polygons of earlier layers are already in the unit square and must
    // not be divided twice.
    for (std::size_t i = first; i < out.size(); ++i)
        for (glm::vec2& p : out[i].points) p /= spriteSize;
}

// Walks the edges, keeping inside corners and adding a point where an edge crosses the limit. A
// convex polygon stays convex; one wholly to the right comes back empty.
std::vector<glm::vec2> SpriteGeometry::clipRight(const std::vector<glm::vec2>& poly, float limit) {
    std::vector<glm::vec2> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const glm::vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        const bool aIn = a.x <= limit, bIn = b.x <= limit;
        if (aIn) out.push_back(a);
        if (aIn != bIn) {
            // The ends lie on different sides of the limit, so the divisor is not zero. From 0.2
            // to 1.0 with limit 0.5, t = 0.3 / 0.8 = 0.375.
            const float t = (limit - a.x) / (b.x - a.x);
            out.push_back(a + (b - a) * t);
        }
    }
    return out;
}

std::vector<SpritePolygon> SpriteGeometry::build(const SpriteDef& sprite, float fillAmount) {
    std::vector<SpritePolygon> polys;
    // Raised to a tiny minimum so that addLayer does not divide by zero.
    const glm::vec2 size = glm::max(sprite.size, glm::vec2(1e-3f));
    for (const SpriteLayer& l : sprite.layers) addLayer(l, size, polys);
    // A full sprite skips the cut, so strokes reaching past x = 1 stay whole.
    if (fillAmount >= 1.0f) return polys;
    std::vector<SpritePolygon> cut;
    if (fillAmount <= 0.0f) return cut;
    for (auto& p : polys) {
        auto pts = clipRight(p.points, fillAmount);
        // A sliver left on the fill line would still show as an anti-aliased hairline.
        if (pts.size() >= 3 && std::abs(area(pts)) > 1e-7f) cut.push_back({std::move(pts), p.color});
    }
    return cut;
}

std::vector<SpritePolygon> SpriteGeometry::plainRect(float fillAmount) {
    // The defaults already describe it: one white Rect layer whose box is the whole sprite.
    SpriteDef def;
    def.layers.push_back(SpriteLayer{});
    return build(def, fillAmount);
}

}  // namespace engine
