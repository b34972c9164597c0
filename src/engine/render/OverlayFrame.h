#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/OverlayContext.h"
#include "engine/render/OverlayFontTexture.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class OverlayPass;
class Runtime;

// The view's Dear ImGui frame: every overlay pass draws into it with draw lists, in order,
// over the 3D scene. It is fed no pointer input: the game hit-tests its own UI, and nothing
// drawn here should react to or swallow a touch. Coordinates are framebuffer pixels from the
// top-left, the same as the input's. Needs a current GL context.
class OverlayFrame {
  public:
    explicit OverlayFrame(GlslDialect dialect);
    ~OverlayFrame();
    OverlayFrame(const OverlayFrame&) = delete;
    OverlayFrame& operator=(const OverlayFrame&) = delete;

    bool ready() const { return ready_; }
    // Draws the passes (sorted by order(), stable) into the bound framebuffer.
    void draw(Runtime& runtime, glm::ivec2 size, double dt, std::vector<OverlayPass*> passes);

  private:
    OverlayContext context_;
    OverlayFontTexture fontTexture_;
    bool ready_ = false;
};

}  // namespace engine
