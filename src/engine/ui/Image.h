#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"

namespace engine {

// A picture in a RectTransform: a named procedural sprite (empty = a plain filled rectangle)
// tinted by `color`. fillAmount cuts the picture horizontally from the left (1 = whole).
class Image : public Component {
  public:
    std::string sprite;
    glm::vec4 color{1.0f};
    float fillAmount = 1.0f;
    bool raycastTarget = true;
    bool preserveAspect = false;
    float worldSize = 0.5f;  // across, in world units, for an image on an object without a RectTransform  // fit the
                             // sprite's own aspect inside the rectangle

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }
    void setFillAmount(float f);
    // Sizes the RectTransform to the sprite's own size; unknown or empty sprites keep the size.
    void setNativeSize();
};

}  // namespace engine
