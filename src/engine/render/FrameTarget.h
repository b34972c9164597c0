#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// A framebuffer to draw into offscreen: the view's scene, an overlay layer, a frame that
// screenshots read. Multisampled, it draws into a second framebuffer and resolves into the plain
// one. Its colour is a texture, so a later pass can read it. Needs a current GL context.
class FrameTarget {
  public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // (Re)creates the buffers when the size or kind changes; false when the driver refuses them.
    // Without `depth` the target only takes flat passes (a copy, the overlay).
    bool ensure(glm::ivec2 size, int samples, bool depth = true);
    void release();
    void bindForDrawing() const;
    std::uint32_t drawFramebuffer() const { return samples_ > 0 ? multisampled_ : plain_; }
    std::uint32_t texture() const { return color_; }
    // Marks the frame drawn, resolving the samples first when there are any.
    void resolve();
    // Copies the frame onto another framebuffer (0 = the window), scaled to its size.
    void blitTo(std::uint32_t framebuffer, glm::ivec2 size) const;
    // RGBA, top row first, alpha forced opaque; empty before the first resolve.
    std::vector<std::uint8_t> readPixels() const;
    // The same from any framebuffer (0: the window's, from its selected read buffer).
    static std::vector<std::uint8_t> readFramebuffer(std::uint32_t framebuffer, glm::ivec2 size);
    glm::ivec2 size() const { return size_; }
    int samples() const { return samples_; }

  private:
    bool createMultisampled(bool depth);
    bool createPlain(bool depth);

    glm::ivec2 size_{0};
    int samples_ = 0;
    bool depth_ = false;
    std::uint32_t multisampled_ = 0, colorMs_ = 0, depthMs_ = 0;
    std::uint32_t plain_ = 0, color_ = 0, depthPlain_ = 0;
    bool hasFrame_ = false;
};

}  // namespace engine
