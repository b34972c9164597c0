#pragma once
#include <glm/glm.hpp>

namespace velmora {

// Where a field's lines run, in the field's frame: centred on the origin, length along x, width
// along z, every line `width` wide and centred on these figures.
struct MarkingLayout {
    float width = 0.12f;
    float halfLength = 0.0f, halfWidth = 0.0f;  // to the touch and goal lines
    float boxDepth = 0.0f, boxHalf = 0.0f;      // the penalty area
    float areaDepth = 0.0f, areaHalf = 0.0f;    // the goal area
    float circle = 0.0f;                        // the centre circle's and the arcs' radius
    float spot = 0.0f;                          // from the goal line to the penalty spot
    float spotRadius = 0.0f;                    // of the centre and penalty spots

    // Full-size proportions (metres), shrunk to fit on a small field.
    static MarkingLayout of(glm::vec2 size, float width = 0.12f);
};

}  // namespace velmora
