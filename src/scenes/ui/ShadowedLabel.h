#pragma once
#include <glm/glm.hpp>
#include <string>

namespace engine {
class Entity;
class Runtime;
class Text;
}  // namespace engine

namespace velmora::ui {

// A bold label with a soft dark shadow a few units below it, so that white or gold figures stay
// readable over a bright pitch or a banner. The shadow is the label's own (drawn from its text),
// so a caption or a figure that changes later keeps its shadow in step.
inline constexpr float kShadowAlpha = 0.45f;
inline constexpr float kShadowDrop = 0.07f;  // of the font size
engine::Text& shadowedLabel(engine::Runtime& rt, engine::Entity& parent, const std::string& text, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size, float fontSize, glm::vec4 colour = glm::vec4(1.0f));

}  // namespace velmora::ui
