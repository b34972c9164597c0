#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/render/ShaderProgram.h"

namespace engine {

// Draws a scene texture over the bound framebuffer, scaled to fill it, with stair-stepped edges
// softened: on a software rasteriser a pass of a few taps per pixel costs a fraction of what
// four samples per pixel do. Needs a current GL context.
class EdgeSmoothing {
  public:
    explicit EdgeSmoothing(GlslDialect dialect);
    ~EdgeSmoothing();
    EdgeSmoothing(const EdgeSmoothing&) = delete;
    EdgeSmoothing& operator=(const EdgeSmoothing&) = delete;

    bool ready() const { return program_.valid(); }
    // `texture` is `size` texels; the bound framebuffer's viewport is covered.
    void draw(std::uint32_t texture, glm::ivec2 size);

  private:
    ShaderProgram program_;
    std::uint32_t vertexArray_ = 0;
};

}  // namespace engine
