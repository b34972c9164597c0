#pragma once
#include <glm/glm.hpp>

namespace engine {

class Runtime;

// Something drawn over the 3D view inside the view's Dear ImGui frame (the UI, ad overlays,
// debug panels). Draw with ImGui draw lists; `screen` is the framebuffer size in pixels.
class OverlayPass {
  public:
    virtual ~OverlayPass() = default;
    virtual int order() const { return 0; }  // lower draws first
    virtual void draw(Runtime& runtime, glm::ivec2 screen) = 0;
};

}  // namespace engine
