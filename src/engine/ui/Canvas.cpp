#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {

float Canvas::scaleFor(glm::ivec2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return 1.0f;
    return std::min(static_cast<float>(screen.x) / kReferenceResolution.x,
                    static_cast<float>(screen.y) / kReferenceResolution.y);
}

UiRect Canvas::rootRect(glm::ivec2 screen) {
    const float s = scaleFor(screen);
    UiRect r;
    // Reference units with y up → pixels with y down from the top.
    r.toScreen = glm::mat3(glm::vec3(s, 0, 0), glm::vec3(0, -s, 0), glm::vec3(0, static_cast<float>(screen.y), 1));
    r.min = glm::vec2(0.0f);
    r.max = glm::vec2(screen) / s;
    return r;
}

}  // namespace engine
