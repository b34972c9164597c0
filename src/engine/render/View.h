#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/FrameTarget.h"
#include "engine/render/OverlayFrame.h"
#include "engine/render/Renderer.h"

namespace engine {

class OverlayPass;
class Runtime;

// What every display draws with: the scene renderer and the overlay frame, into a
// multisampled frame target. Needs a current GL context for its whole life.
class View {
  public:
    explicit View(GlslDialect dialect);

    bool ready() const { return renderer_.ready(); }
    // Draws one frame of `size` pixels and resolves it.
    void render(Runtime& runtime, glm::ivec2 size, const std::vector<OverlayPass*>& overlays);
    void showOn(std::uint32_t framebuffer, glm::ivec2 size) const { target_.blitTo(framebuffer, size); }
    std::vector<std::uint8_t> readPixels() const { return target_.readPixels(); }
    glm::ivec2 frameSize() const { return target_.size(); }
    const Renderer& renderer() const { return renderer_; }

  private:
    FrameTarget target_;
    Renderer renderer_;
    OverlayFrame overlay_;
};

}  // namespace engine
