#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

// One filled shape of a procedural sprite. Coordinates are fractions of the sprite's square
// (0,0 top-left … 1,1 bottom-right), like a picture an artist would draw.
struct SpriteLayer {
    enum class Shape { Rect, Rounded, Circle, Ring, Polygon, Star, Gear, Polyline };
    Shape shape = Shape::Rect;
    glm::vec4 box{0.0f, 0.0f, 1.0f, 1.0f};  // left, top, right, bottom
    glm::vec4 color{1.0f};
    float radius = 0.25f;           // Rounded: corner radius as a fraction of the box's shorter side
    float thickness = 0.15f;        // Ring and Polyline: stroke width as a fraction of the box's shorter side
    int count = 5;                  // Polygon sides, Star points, Gear teeth
    float inner = 0.5f;             // Star and Gear: inner radius as a fraction of the outer one
    float rotation = 0.0f;          // Polygon, Star, Gear: degrees, clockwise on screen
    float arcStart = 0.0f;          // Ring: degrees clockwise from the top
    float arcSweep = 360.0f;        // Ring: how much of the circle is drawn
    std::vector<glm::vec2> points;  // Polyline: points inside the box (fractions of it)
};

// A named picture: its own size in reference units (for native sizing) and its layers,
// drawn first to last.
struct SpriteDef {
    std::string name;
    glm::vec2 size{100.0f};
    std::vector<SpriteLayer> layers;
};

}  // namespace engine
