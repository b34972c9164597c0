#pragma once
#include <glm/glm.hpp>
#include <string>

namespace engine {
class Entity;
class Runtime;
class Text;
}  // namespace engine

namespace velmora::ui {

// A bold label with a soft dark copy a few units below it, so that white or gold figures stay
// readable over a bright pitch or a banner. The copy follows the label's text only as built:
// for figures that change, use a plain label.
engine::Text& shadowedLabel(engine::Runtime& rt, engine::Entity& parent, const std::string& text, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size, float fontSize, glm::vec4 colour = glm::vec4(1.0f));

}  // namespace velmora::ui
