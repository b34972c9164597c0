#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A polyline drawn as a camera-facing strip (the swipe line, aim guides).
class LineRenderer : public Component {
  public:
    std::vector<glm::vec3> positions;
    bool useWorldSpace = true;  // otherwise positions are in the entity's local space
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    // A darker rim either side of the strip (this much wider on each side; 0 for none), drawn
    // under it so the line reads over light and dark ground alike.
    float outlineWidth = 0.0f;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};

    int positionCount() const { return static_cast<int>(positions.size()); }
    void setPositionCount(int n) { positions.resize(static_cast<std::size_t>(n < 0 ? 0 : n)); }
    void setPosition(int i, const glm::vec3& p) {
        if (i >= 0 && i < positionCount()) positions[static_cast<std::size_t>(i)] = p;
    }
};

}  // namespace engine
