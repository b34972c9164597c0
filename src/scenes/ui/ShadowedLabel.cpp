/*
 * Builds a plain label through the factory, then makes it bold and switches on its own shadow.
 */
#include "scenes/ui/ShadowedLabel.h"

#include "engine/ui/Text.h"
#include "scenes/ui/UiFactory.h"

namespace velmora::ui {

engine::Text& shadowedLabel(engine::Runtime& rt, engine::Entity& parent, const std::string& text, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size, float fontSize, glm::vec4 colour) {
    engine::Text& main = label(rt, parent, text, anchor, position, size, fontSize, colour);
    main.bold = true;
    main.shadowColor = {0.0f, 0.0f, 0.0f, kShadowAlpha};
    // Scales with the text: a font size of 100 gives 7.
    main.shadowOffset = fontSize * kShadowDrop;
    return main;
}

}  // namespace velmora::ui
