#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Root of a UI tree. The layout is authored on a portrait reference resolution; on the real
// screen the canvas scales by the smaller of width/screen-width and height/screen-height ratios,
// so the whole reference area always stays visible and the aspect is kept. The spare room on the
// longer side widens (or heightens) the canvas, so stretched panels still fill the screen.
class Canvas : public Component {
  public:
    static constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};

    int sortOrder = 0;  // higher canvases draw and take the pointer on top

    // Pixels per reference unit on a screen of this size.
    static float scaleFor(glm::ivec2 screen);
    // The canvas's own rectangle: origin at the screen's bottom-left, the size in reference units.
    static UiRect rootRect(glm::ivec2 screen);
};

}  // namespace engine
