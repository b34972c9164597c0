#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Layout of a UI element inside its parent's rectangle, in reference units with y up.
// Anchors are fractions of the parent (0,0 bottom-left … 1,1 top-right); when the two anchors
// differ on an axis the element stretches with the parent and sizeDelta is added to the stretch.
// anchoredPosition offsets the pivot from the anchors' point. Scale and the z rotation (degrees,
// counter-clockwise) come from the entity's Transform, so scale and shake tweens work on UI too.
class RectTransform : public Component {
  public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
    // 0..1, the share of its width left by a turn about the vertical axis (CardFlip::across);
    // 1 for an element lying flat, as every element does unless a flip turns it.
    float across = 1.0f;

    // Rectangle on a screen of the given pixel size, through the whole parent chain.
    UiRect resolve(glm::ivec2 screen) const;
    // This element laid out inside an already resolved parent rectangle.
    UiRect resolveIn(const UiRect& parent) const;
    // The parent's rectangle: the nearest ancestor RectTransform, else the canvas.
    UiRect parentRect(glm::ivec2 screen) const;

    // The pivot in screen pixels (top-left origin), on the runtime's screen. Moving a UI element
    // "in the world" means moving this point; the Transform's position is not used by the layout.
    glm::vec2 position() const;
    void setPosition(glm::vec2 screenPixels);

    // Size when the anchors do not stretch.
    void setSize(glm::vec2 size) { sizeDelta = size; }
    // Convenience for a fixed-size element anchored at one point.
    void place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivotPoint = glm::vec2(0.5f));
    // Stretch over the whole parent with the given margins (left, bottom) and (right, top).
    void stretch(glm::vec2 marginMin = glm::vec2(0.0f), glm::vec2 marginMax = glm::vec2(0.0f));

    glm::ivec2 screenSize() const;
    RectTransform* parentRectTransform() const;
};

}  // namespace engine
