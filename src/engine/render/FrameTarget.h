#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// The view draws into a multisampled framebuffer and resolves it into a plain one, which is
// both what a window shows and what screenshots read. Needs a current GL context.
class FrameTarget {
  public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // (Re)creates the buffers when the size changes; false when the driver refuses them.
    bool ensure(glm::ivec2 size, int samples = 4);
    void bindForDrawing() const;
    std::uint32_t drawFramebuffer() const { return multisampled_; }
    void resolve();
    // Copies the resolved frame onto another framebuffer (0 = the window), scaled to its size.
    void blitTo(std::uint32_t framebuffer, glm::ivec2 size) const;
    // RGBA, top row first, alpha forced opaque; empty before the first resolve.
    std::vector<std::uint8_t> readPixels() const;
    glm::ivec2 size() const { return size_; }
    int samples() const { return samples_; }

  private:
    void release();

    glm::ivec2 size_{0};
    int samples_ = 0;
    std::uint32_t multisampled_ = 0, colorMs_ = 0, depthMs_ = 0;
    std::uint32_t resolved_ = 0, colorResolved_ = 0;
    bool hasFrame_ = false;
};

}  // namespace engine
