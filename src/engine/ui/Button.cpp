#include "engine/ui/Button.h"

namespace engine {

void Button::bind(Component& target, std::string operation, OpArg argument) {
    if (!target.requireOperation(operation, "Button '" + entity().name() + "'")) return;
    bindings_.push_back({Handle<Component>(&target), std::move(operation), std::move(argument)});
}

void Button::click() {
    if (!interactable || !isActiveAndEnabled()) return;
    onClick.raise();
    // A handler may destroy or rebind; walk a copy so the list can change under us.
    const auto bindings = bindings_;
    for (const Binding& b : bindings) {
        if (Component* target = b.target.get()) target->call(b.operation, b.argument);
    }
}

glm::vec4 Button::tint() const {
    if (!interactable) return {0.78f, 0.78f, 0.78f, 0.5f};
    if (pressed_) return {0.8f, 0.8f, 0.8f, 1.0f};
    return glm::vec4(1.0f);
}

}  // namespace engine
