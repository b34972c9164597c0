/*
 * Drops clicks while the button is inert or inactive, and picks a tint in which not being
 * interactable wins over being pressed, since it is tested first.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::bind(Component& target, std::string operation, OpArg argument) {
    bindings_.bind(target, std::move(operation), std::move(argument), "Button '" + entity().name() + "'");
}

void Button::click() {
    if (!interactable || !isActiveAndEnabled()) return;
    onClick.raise();
    bindings_.raise();
}

glm::vec4 Button::tint() const {
    if (!interactable) return {0.78f, 0.78f, 0.78f, 0.5f};
    if (pressed_) return {0.8f, 0.8f, 0.8f, 1.0f};
    return glm::vec4(1.0f);
}

}  // namespace engine
