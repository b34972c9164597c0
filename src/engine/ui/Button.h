#pragma once
#include <cstdint>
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
    // Raised for every click of a button with a handler bound, before its handlers run: where a
    // game hangs the one click sound that every button makes.
    static inline Event<> boundClick;
    // Which click is being handled: a number of its own while the handlers of a click run, 0
    // outside them. Lets a click sound that a handler also asks for play once per click.
    static std::uint64_t currentClick() { return dispatching_; }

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
    static inline std::uint64_t clicks_ = 0;
    static inline std::uint64_t dispatching_ = 0;
};

}  // namespace engine
