#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/OverlayContext.h"
#include "engine/render/OverlayFontTexture.h"
#include "engine/render/OverlayLayer.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class OverlayPass;
class Runtime;

// The view's Dear ImGui frame: every overlay pass draws into it with draw lists, in order,
// over the 3D scene. It is fed no pointer input: the game hit-tests its own UI, and nothing
// drawn here should react to or swallow a touch. Coordinates are framebuffer pixels from the
// top-left, the same as the input's. What the passes draw is kept in a layer (see OverlayLayer)
// that is drawn again only when it changes. Needs a current GL context.
class OverlayFrame {
  public:
    explicit OverlayFrame(GlslDialect dialect);
    ~OverlayFrame();
    OverlayFrame(const OverlayFrame&) = delete;
    OverlayFrame& operator=(const OverlayFrame&) = delete;

    bool ready() const { return ready_; }
    // Draws the passes (sorted by order(), stable) over `output`, `size` pixels.
    void draw(Runtime& runtime, glm::ivec2 size, double dt, std::vector<OverlayPass*> passes, std::uint32_t output);
    // Whether the last frame's passes drew anything.
    bool lastFrameDrew() const { return ready_ && !layer_.empty(); }
    // How many frames had their overlay drawn again, for benchmarks and tests.
    std::size_t layerRedraws() const { return layerRedraws_; }

  private:
    OverlayContext context_;
    OverlayFontTexture fontTexture_;
    OverlayLayer layer_;
    std::size_t layerRedraws_ = 0;
    bool ready_ = false;
};

}  // namespace engine
