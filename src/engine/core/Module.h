#pragma once

namespace engine {

class Runtime;

// An engine service stepped by the frame loop (physics, navigation, animation, tweens, audio…).
// Hooks run after the components' hook of the same phase, in the order modules were added. None
// draws: the window or the screenshot draws the picture after Runtime::frame returns.
class Module {
  public:
    virtual ~Module() = default;
    virtual void onFixedStep(Runtime&, double /*dt*/) {}  // after components' onFixedStep
    virtual void onFrame(Runtime&, double /*dt*/) {}      // after onFrame and routines
    virtual void onLateFrame(Runtime&, double /*dt*/) {}  // after onLateFrame
    virtual void onSceneUnloaded(Runtime&) {}             // after a scene's objects are gone
};

}  // namespace engine
