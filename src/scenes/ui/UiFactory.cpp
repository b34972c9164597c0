/*
 * Creates the entities and components that the screen layouts are composed of. Each builder makes
 * one entity, places or stretches its RectTransform and returns the part callers usually adjust
 * next. The button builder composes the image and label builders, so changes to those reach
 * buttons too.
 */
#include "scenes/ui/UiFactory.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace velmora::ui {

// Created without a parent; elements are then attached beneath the returned entity.
engine::Entity& canvas(engine::Runtime& rt, const std::string& name, int sortOrder) {
    engine::Entity& e = rt.create(name);
    e.add<engine::Canvas>().sortOrder = sortOrder;
    return e;
}

// A group without an image of its own, stretched over its parent, so children can be shown or
// hidden together.
engine::Entity& panel(engine::Runtime& rt, engine::Entity& parent, const std::string& name) {
    engine::Entity& e = rt.create(name, &parent);
    e.add<engine::RectTransform>().stretch();
    return e;
}

engine::Image& image(engine::Runtime& rt, engine::Entity& parent, const std::string& name, const std::string& sprite,
                     glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 colour) {
    engine::Entity& e = rt.create(name, &parent);
    e.add<engine::RectTransform>().place(anchor, position, size);
    auto& img = e.add<engine::Image>();
    img.sprite = sprite;
    img.color = colour;
    return img;
}

engine::Image& decoration(engine::Runtime& rt, engine::Entity& parent, const std::string& name,
                          const std::string& sprite, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    engine::Image& img = image(rt, parent, name, sprite, anchor, position, size);
    img.raycastTarget = false;
    return img;
}

// No sprite is set, only the colour, and raycastTarget keeps its default; callers use this for
// backdrops.
engine::Image& fullScreenImage(engine::Runtime& rt, engine::Entity& parent, const std::string& name, glm::vec4 colour) {
    engine::Entity& e = rt.create(name, &parent);
    e.add<engine::RectTransform>().stretch();
    auto& img = e.add<engine::Image>();
    img.color = colour;
    return img;
}

// Every label's entity is called "Label"; a caller that needs to tell one apart must rename it.
engine::Text& label(engine::Runtime& rt, engine::Entity& parent, const std::string& text, glm::vec2 anchor,
                    glm::vec2 position, glm::vec2 size, float fontSize, glm::vec4 colour) {
    engine::Entity& e = rt.create("Label", &parent);
    e.add<engine::RectTransform>().place(anchor, position, size);
    auto& t = e.add<engine::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = colour;
    return t;
}

engine::Button& button(engine::Runtime& rt, engine::Entity& parent, const std::string& name, const std::string& caption,
                       const std::string& sprite, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    engine::Image& img = image(rt, parent, name, sprite, anchor, position, size);
    // The caption becomes the button's first child and spans its whole size; an empty caption
    // creates no child. Callers that restyle the caption through child(0) rely on this.
    if (!caption.empty()) label(rt, img.entity(), caption, {0.5f, 0.5f}, {0.0f, 0.0f}, size, 64.0f).bold = true;
    // The Button shares its entity with the Image, so callers can fetch the image from
    // button.entity().
    return img.entity().add<engine::Button>();
}

}  // namespace velmora::ui
