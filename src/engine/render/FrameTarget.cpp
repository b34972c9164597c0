#include "engine/render/FrameTarget.h"

#include <epoxy/gl.h>
#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

FrameTarget::~FrameTarget() { release(); }

void FrameTarget::release() {
    if (multisampled_) glDeleteFramebuffers(1, &multisampled_);
    if (resolved_) glDeleteFramebuffers(1, &resolved_);
    const GLuint buffers[] = {colorMs_, depthMs_, colorResolved_};
    for (GLuint b : buffers)
        if (b) glDeleteRenderbuffers(1, &b);
    multisampled_ = resolved_ = colorMs_ = depthMs_ = colorResolved_ = 0;
    size_ = {0, 0};
}

bool FrameTarget::ensure(glm::ivec2 size, int samples) {
    size = glm::max(size, glm::ivec2(1));
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples = std::clamp(samples, 0, std::max(0, static_cast<int>(maxSamples)));
    if (size == size_ && samples == samples_ && multisampled_) return true;
    release();
    size_ = size;
    samples_ = samples;
    hasFrame_ = false;

    glGenRenderbuffers(1, &colorMs_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorMs_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &depthMs_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthMs_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
    glGenFramebuffers(1, &multisampled_);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorMs_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthMs_);
    const bool msOk = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    glGenRenderbuffers(1, &colorResolved_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorResolved_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenFramebuffers(1, &resolved_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorResolved_);
    const bool resolvedOk = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (msOk && resolvedOk) return true;
    Log::error("The view's framebuffer is incomplete at " + std::to_string(size.x) + "x" + std::to_string(size.y));
    release();
    return false;
}

void FrameTarget::bindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
    glViewport(0, 0, size_.x, size_.y);
}

void FrameTarget::resolve() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    hasFrame_ = true;
}

void FrameTarget::blitTo(std::uint32_t framebuffer, glm::ivec2 size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

std::vector<std::uint8_t> FrameTarget::readPixels() const {
    if (!hasFrame_ || !resolved_) return {};
    const auto w = static_cast<std::size_t>(size_.x), h = static_cast<std::size_t>(size_.y);
    std::vector<std::uint8_t> bottomUp(w * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL counts rows from the bottom; images and screen points count from the top.
    std::vector<std::uint8_t> out(bottomUp.size());
    for (std::size_t y = 0; y < h; ++y) std::copy_n(&bottomUp[(h - 1 - y) * w * 4], w * 4, &out[y * w * 4]);
    for (std::size_t i = 3; i < out.size(); i += 4) out[i] = 255;
    return out;
}

}  // namespace engine
