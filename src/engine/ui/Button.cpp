#include "engine/ui/Button.h"

#include "engine/platform/Log.h"

namespace engine {

void Button::bind(Component& target, std::string operation, OpArg argument) {
    bindings_.push_back({Handle<Component>(&target), std::move(operation), std::move(argument)});
}

void Button::click() {
    if (!interactable || !isActiveAndEnabled()) return;
    onClick.raise();
    // A handler may destroy or rebind; walk a copy so the list can change under us.
    const auto bindings = bindings_;
    for (const Binding& b : bindings) {
        Component* target = b.target.get();
        if (!target) continue;
        if (!target->call(b.operation, b.argument))
            Log::warning("Button " + entity().name() + ": no operation \"" + b.operation + "\" on its target");
    }
}

glm::vec4 Button::tint() const {
    if (!interactable) return {0.78f, 0.78f, 0.78f, 0.5f};
    if (pressed_) return {0.8f, 0.8f, 0.8f, 1.0f};
    return glm::vec4(1.0f);
}

}  // namespace engine
