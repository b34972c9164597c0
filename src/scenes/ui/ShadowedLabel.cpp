/*
 * Builds the same text twice, first a dark offset copy, then the main label, and returns only the
 * main one.
 */
#include "scenes/ui/ShadowedLabel.h"

#include "engine/ui/Text.h"
#include "scenes/ui/UiFactory.h"

namespace velmora::ui {

engine::Text& shadowedLabel(engine::Runtime& rt, engine::Entity& parent, const std::string& text, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size, float fontSize, glm::vec4 colour) {
    // A font size of 100 drops the copy by 7 units.
    const glm::vec2 drop(0.0f, -fontSize * 0.07f);
    // Scaling by colour.a keeps the shadow fainter than a translucent label.
    label(rt, parent, text, anchor, position + drop, size, fontSize, {0.0f, 0.0f, 0.0f, 0.45f * colour.a}).bold = true;
    engine::Text& main = label(rt, parent, text, anchor, position, size, fontSize, colour);
    main.bold = true;
    return main;
}

}  // namespace velmora::ui
