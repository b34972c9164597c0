#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Entity.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace velmora::ui {

// Small builders for screen elements on the 1080×1920 reference canvas. Positions are reference
// units from the anchor (y up); anchors run from (0, 0) bottom-left to (1, 1) top-right.
engine::Entity& canvas(engine::Runtime& rt, const std::string& name, int sortOrder);
engine::Entity& panel(engine::Runtime& rt, engine::Entity& parent, const std::string& name);
engine::Image& image(engine::Runtime& rt, engine::Entity& parent, const std::string& name, const std::string& sprite,
                     glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 colour = glm::vec4(1.0f));
// An image that only shows: touches go through it to whatever lies beneath (the pitch, a button).
engine::Image& decoration(engine::Runtime& rt, engine::Entity& parent, const std::string& name,
                          const std::string& sprite, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
engine::Image& fullScreenImage(engine::Runtime& rt, engine::Entity& parent, const std::string& name, glm::vec4 colour);
engine::Text& label(engine::Runtime& rt, engine::Entity& parent, const std::string& text, glm::vec2 anchor,
                    glm::vec2 position, glm::vec2 size, float fontSize, glm::vec4 colour = glm::vec4(1.0f));
engine::Button& button(engine::Runtime& rt, engine::Entity& parent, const std::string& name, const std::string& caption,
                       const std::string& sprite, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

}  // namespace velmora::ui
