#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/NamedOps.h"
#include "engine/core/SceneEvent.h"

namespace engine {

// A clickable element. A click (pointer down and up over the same button) raises onClick and
// then calls every bound named operation, in the order bound. Scenes bind handlers by name so
// that button wiring stays data.
class Button : public Component {
  public:
    bool interactable = true;
    Event<> onClick;

    // Calls target.call(operation, argument) on each click while the target lives. An operation
    // the target's class does not have is an error here, and is not bound.
    void bind(Component& target, std::string operation, OpArg argument = {});
    void clearBindings() { bindings_.clear(); }
    std::size_t bindingCount() const { return bindings_.bindingCount(); }

    // Performs a click as the pointer would; ignored when not interactable or not active.
    void click();

    bool pressed() const { return pressed_; }
    // Colour multiplier for the button's image: darker while pressed, faded when inert.
    glm::vec4 tint() const;

  private:
    friend class UiModule;
    SceneEvent bindings_{"Button"};
    bool pressed_ = false;
};

}  // namespace engine
