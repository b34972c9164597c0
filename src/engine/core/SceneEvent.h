#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/NamedOps.h"
#include "engine/core/Object.h"

namespace engine {

class Component;

// An event whose listeners are scene data: each one is a (target, operation, argument) triple
// bound by name, as a button's click handlers are, so a scene builder wires it without the
// raiser knowing its listeners' classes. A raise calls the bound operations in the order bound,
// on the targets still alive; a listener destroyed meanwhile is skipped.
class SceneEvent {
  public:
    // `name` is what a wiring error says was bound to (for example "TavixAnalysisManager.OnFirebaseInitialized").
    explicit SceneEvent(std::string name = "SceneEvent") : name_(std::move(name)) {}

    // An operation the target's class does not have is an error here, naming `boundBy` (the
    // event's name when empty), and is not bound: there would be nothing to call.
    bool bind(Component& target, std::string operation, OpArg argument = {}, const std::string& boundBy = {});
    void raise() const;

    void clear() { bindings_.clear(); }
    std::size_t bindingCount() const { return bindings_.size(); }
    const std::string& name() const { return name_; }

  private:
    struct Binding {
        Handle<Component> target;
        std::string operation;
        OpArg argument;  // by value: whatever alternatives OpArg gains come along
    };
    std::string name_;
    std::vector<Binding> bindings_;
};

}  // namespace engine
