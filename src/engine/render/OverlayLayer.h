#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/DrawSignature.h"
#include "engine/render/FrameTarget.h"
#include "engine/render/ShaderProgram.h"

struct ImDrawData;

namespace engine {

// The overlay's pixels kept in a texture of the output's size, premultiplied by their coverage,
// and blended over the scene once a frame. The texture is drawn again only when the overlay's
// draw data (vertices, indices, commands, textures) differs from what it holds: on a software
// rasteriser the overlay's many layered, mostly faint panels cost a fifth of a frame, one blend
// of the finished layer a fraction of that. Only the tiles something was drawn into are blended.
// The result equals drawing the overlay straight onto the scene, up to one step of 8-bit rounding
// where it is see-through. Needs the current ImGui context and a current GL context.
class OverlayLayer {
  public:
    explicit OverlayLayer(GlslDialect dialect);
    ~OverlayLayer();
    OverlayLayer(const OverlayLayer&) = delete;
    OverlayLayer& operator=(const OverlayLayer&) = delete;

    bool ready() const { return program_.valid(); }
    // Draws `data` into the layer unless it holds that already; `texturesChanged` redraws anyway
    // (a texture the data reads was uploaded again). True when it drew.
    bool update(const ImDrawData& data, glm::ivec2 size, bool texturesChanged);
    // Blends the layer over `output`, bound with the viewport covering `size`.
    void blend(std::uint32_t output, glm::ivec2 size);
    bool empty() const { return quads_.empty(); }

  private:
    static constexpr int kTile = 32;  // pixels along a tile's side
    static DrawSignature signature(const ImDrawData& data, glm::ivec2 size);
    void findTiles(const ImDrawData& data, glm::ivec2 size);

    ShaderProgram program_;
    FrameTarget target_;
    DrawSignature drawn_;       // of what the texture holds
    std::vector<float> quads_;  // pixel rectangles to blend, two triangles each
    std::uint32_t vertexArray_ = 0, vertexBuffer_ = 0;
};

}  // namespace engine
