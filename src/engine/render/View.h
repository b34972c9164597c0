#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/EdgeSmoothing.h"
#include "engine/render/FrameTarget.h"
#include "engine/render/OverlayFrame.h"
#include "engine/render/Renderer.h"
#include "engine/render/ViewQuality.h"

namespace engine {

class OverlayPass;
class Runtime;

// What every display draws with: the scene renderer and the overlay frame. The scene is drawn
// into its own target at the quality's size, then carried straight onto the output (scaled, its
// edges smoothed on the way) and the overlay is blended over it at the output's full size. The
// output is whatever the display shows or reads, a window's back buffer included: no frame-sized
// target of the view's own sits in between. Needs a current GL context for its whole life.
class View {
  public:
    explicit View(GlslDialect dialect, const ViewQuality& quality = ViewQuality::fromEnvironment());

    bool ready() const { return renderer_.ready() && edges_.ready(); }
    // Draws one frame of `size` pixels into `output` (0: the window's back buffer). The output
    // needs no depth buffer of its own.
    void render(Runtime& runtime, glm::ivec2 size, const std::vector<OverlayPass*>& overlays, std::uint32_t output);
    // The size the last scene was drawn at.
    glm::ivec2 sceneSize() const { return sceneSize_; }
    // Whether the last frame showed anything: a scene from a camera, or an overlay that drew.
    bool lastFrameHadContent() const { return lastFrameHadContent_; }
    const Renderer& renderer() const { return renderer_; }
    const OverlayFrame& overlay() const { return overlay_; }
    const ViewQuality& quality() const { return quality_; }

  private:
    ViewQuality quality_;
    FrameTarget scene_;
    Renderer renderer_;
    EdgeSmoothing edges_;
    OverlayFrame overlay_;
    glm::ivec2 sceneSize_{0};
    bool lastFrameHadContent_ = false;
};

}  // namespace engine
