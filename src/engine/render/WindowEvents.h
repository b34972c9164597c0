#pragma once
#include <SDL_events.h>
#include <glm/glm.hpp>

namespace engine {

class Runtime;

// Turns SDL events into the runtime's pointer input and application state. The pointer is the
// left mouse button or the first finger down (touches arrive in 0..1 of the window and are
// scaled to pixels); the mouse events SDL makes up from touches are dropped so a tap counts
// once. Window points are scaled to framebuffer pixels on high-DPI screens.
class WindowEvents {
  public:
    void setPixelSize(glm::ivec2 windowPoints, glm::ivec2 drawablePixels);
    // false for a quit request.
    bool handle(const SDL_Event& event, Runtime& runtime);

  private:
    glm::vec2 fromPoints(int x, int y) const;

    glm::vec2 pixelsPerPoint_{1.0f};
    glm::vec2 pixels_{1.0f};
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
};

}  // namespace engine
