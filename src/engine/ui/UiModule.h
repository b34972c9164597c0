#pragma once
#include <glm/glm.hpp>

#include "engine/core/Module.h"
#include "engine/core/Object.h"

namespace engine {

class Button;
class Entity;
class Slider;

// Pointer handling for the UI: a button is pressed when the pointer goes down over it and
// clicked when the pointer comes up over the same button; a slider follows the pointer from the
// press until release. The top-most element under the pointer takes it (see UiTree); presses on
// a child without its own button go to the nearest button or slider above it.
class UiModule : public Module {
  public:
    void onFrame(Runtime& runtime, double dt) override;
    void onSceneUnloaded(Runtime&) override { release(); }

    // Whether the pointer is over an element that takes it, or a UI press or drag is under way.
    // Game input reads this to ignore touches meant for the UI; it works with no module too.
    static bool isPointerOverUi(Runtime& runtime);
    // The top-most entity taking the pointer at a screen point, or nullptr.
    static Entity* hitTest(Runtime& runtime, glm::vec2 screenPoint);

    bool busy() const;

  private:
    void pointerDown(Runtime& runtime, glm::vec2 at);
    void pointerUp(Runtime& runtime, glm::vec2 at);
    void release();

    Handle<Button> pressed_;
    Handle<Slider> dragging_;
};

}  // namespace engine
