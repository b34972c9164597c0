/*
 * Handles a click by raising onClick, then boundClick if anything is bound, then the bound
 * operations.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::bind(Component& target, std::string operation, OpArg argument) {
    bindings_.bind(target, std::move(operation), std::move(argument), "Button '" + entity().name() + "'");
}

void Button::click() {
    if (!interactable || !isActiveAndEnabled()) return;
    // Saved because a handler may click another button: inside click 5 the inner one gets 6, then
    // 5 is restored.
    const std::uint64_t outer = dispatching_;
    dispatching_ = ++clicks_;
    onClick.raise();
    if (bindingCount() > 0) boundClick.raise();
    bindings_.raise();
    dispatching_ = outer;
}

glm::vec4 Button::tint() const {
    if (!interactable) return {0.78f, 0.78f, 0.78f, 0.5f};
    if (pressed_) return {0.8f, 0.8f, 0.8f, 1.0f};
    return glm::vec4(1.0f);
}

}  // namespace engine
