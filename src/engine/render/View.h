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
// into its own target at the quality's size and carried onto the frame (scaled, its edges
// smoothed), then the overlay is drawn over it at the frame's full size; where neither is
// needed the scene and overlay share one target. Needs a current GL context for its whole life.
class View {
  public:
    explicit View(GlslDialect dialect, const ViewQuality& quality = ViewQuality::fromEnvironment());

    bool ready() const { return renderer_.ready() && edges_.ready(); }
    // Draws one frame of `size` pixels and resolves it.
    void render(Runtime& runtime, glm::ivec2 size, const std::vector<OverlayPass*>& overlays);
    void showOn(std::uint32_t framebuffer, glm::ivec2 size) const { frame_.blitTo(framebuffer, size); }
    std::vector<std::uint8_t> readPixels() const { return frame_.readPixels(); }
    glm::ivec2 frameSize() const { return frame_.size(); }
    // The size the last scene was drawn at.
    glm::ivec2 sceneSize() const { return sceneSize_; }
    const Renderer& renderer() const { return renderer_; }
    const ViewQuality& quality() const { return quality_; }

  private:
    // How the scene reaches the frame.
    enum class Route { Shared, Smoothed, Scaled };
    Route route(glm::ivec2 scene, glm::ivec2 frame) const;

    ViewQuality quality_;
    FrameTarget scene_, frame_;
    Renderer renderer_;
    EdgeSmoothing edges_;
    OverlayFrame overlay_;
    glm::ivec2 sceneSize_{0};
};

}  // namespace engine
