#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"

namespace engine {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A text label laid out in its RectTransform. `fontSize` is in pixels at the reference resolution;
// "<color=#rrggbb>…</color>" and "<color=name>…</color>" spans are drawn in their colour.
class Text : public Component {
  public:
    std::string text;
    float fontSize = 48.0f;
    glm::vec4 color{1.0f};
    TextAlign alignment = TextAlign::Center;
    bool bold = false;
    bool raycastTarget = false;  // labels on buttons let the pointer through to the button
    // A rim of this colour round every glyph (width in pixels at the reference resolution; 0 for
    // none), so a label stays readable over a background of any brightness.
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 0.0f;
    // A soft copy of the glyphs drawn under the face, `shadowOffset` reference pixels lower (y
    // down); none while its alpha is 0, which is taken times the face's alpha. Drawn from `text`
    // itself, so it always reads what the label reads.
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    float shadowOffset = 0.0f;

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }
};

}  // namespace engine
