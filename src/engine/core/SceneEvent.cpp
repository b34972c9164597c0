#include "engine/core/SceneEvent.h"

#include "engine/core/Component.h"

namespace engine {

bool SceneEvent::bind(Component& target, std::string operation, OpArg argument, const std::string& boundBy) {
    if (!target.requireOperation(operation, boundBy.empty() ? name_ : boundBy, argument)) return false;
    bindings_.push_back({Handle<Component>(&target), std::move(operation), std::move(argument)});
    return true;
}

void SceneEvent::raise() const {
    // A listener may destroy, bind or clear; walk a copy so the list can change under us.
    const auto bindings = bindings_;
    for (const Binding& b : bindings)
        if (Component* target = b.target.get()) target->call(b.operation, b.argument);
}

}  // namespace engine
