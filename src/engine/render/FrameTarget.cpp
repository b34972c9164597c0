/*
 * Manages the GL objects behind an offscreen frame and moves its pixels about. A frame goes
 * through ensure, bindForDrawing, the caller's drawing and then resolve, after which the plain
 * framebuffer holds the picture that blitTo, readPixels and texture draw on. The sample count kept
 * by ensure decides whether drawing lands in the plain framebuffer directly or in a multisampled
 * one first. Several methods change the framebuffer bindings, so callers bind their own target
 * again afterwards.
 */
#include "engine/render/FrameTarget.h"

#include <epoxy/gl.h>
#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

namespace {

GLuint renderbuffer(GLenum format, glm::ivec2 size, int samples) {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    if (samples > 0)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    return id;
}

// Checks whichever framebuffer is bound, so it must run before another one is bound.
bool complete() { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

}  // namespace

FrameTarget::~FrameTarget() { release(); }

void FrameTarget::release() {
    if (multisampled_) glDeleteFramebuffers(1, &multisampled_);
    if (plain_) glDeleteFramebuffers(1, &plain_);
    if (color_) glDeleteTextures(1, &color_);
    const GLuint buffers[] = {colorMs_, depthMs_, depthPlain_};
    for (GLuint b : buffers)
        if (b) glDeleteRenderbuffers(1, &b);
    // Zeroed names make a second release harmless, as when ensure has failed and the destructor
    // runs later.
    multisampled_ = plain_ = color_ = colorMs_ = depthMs_ = depthPlain_ = 0;
    size_ = {0, 0};
    samples_ = 0;
    hasFrame_ = false;
}

bool FrameTarget::ensure(glm::ivec2 size, int samples, bool depth) {
    // A window shrunk to 0x0 still gets a 1x1 target, since an attachment without area is
    // incomplete.
    size = glm::max(size, glm::ivec2(1));
    GLint maxSamples = 0;
    if (samples > 0) glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Clamped before the comparison below: if 8 samples are asked for and the driver allows 4, the
    // next call also arrives at 4 and keeps the buffers.
    samples = std::clamp(samples, 0, std::max(0, static_cast<int>(maxSamples)));
    if (plain_ && size == size_ && samples == samples_ && depth == depth_) return true;
    // This also drops hasFrame_, so after a resize readPixels is empty until the next resolve.
    release();
    size_ = size;
    samples_ = samples;
    depth_ = depth;
    // A multisampled target resolves into a plain one that needs no depth of its own.
    const bool ok = (samples == 0 || createMultisampled(depth)) && createPlain(depth && samples == 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (ok) return true;
    Log::error("The view's framebuffer is incomplete at " + std::to_string(size.x) + "x" + std::to_string(size.y));
    release();
    return false;
}

bool FrameTarget::createMultisampled(bool depth) {
    colorMs_ = renderbuffer(GL_RGBA8, size_, samples_);
    glGenFramebuffers(1, &multisampled_);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorMs_);
    if (depth) {
        // Uses the same sample count as the colour buffer; differing counts would make the
        // framebuffer incomplete.
        depthMs_ = renderbuffer(GL_DEPTH24_STENCIL8, size_, samples_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthMs_);
    }
    return complete();
}

bool FrameTarget::createPlain(bool depth) {
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, which this texture has none of, and sampling
    // it would then fail.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &plain_);
    glBindFramebuffer(GL_FRAMEBUFFER, plain_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    if (depth) {
        depthPlain_ = renderbuffer(GL_DEPTH24_STENCIL8, size_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthPlain_);
    }
    return complete();
}

void FrameTarget::bindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer());
    glViewport(0, 0, size_.x, size_.y);
}

void FrameTarget::resolve() {
    if (samples_ > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain_);
        // Source and destination have equal sizes because a multisampled blit cannot scale;
        // scaling is left to blitTo, which reads the plain framebuffer.
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // Without samples the drawing already went into the plain framebuffer, so only the unbinding
    // and the mark remain.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    hasFrame_ = true;
}

void FrameTarget::blitTo(std::uint32_t framebuffer, glm::ivec2 size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, plain_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // Leaves the destination bound for both reading and drawing, but the viewport as it was.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

std::vector<std::uint8_t> FrameTarget::readPixels() const {
    if (!hasFrame_ || !plain_) return {};
    return readFramebuffer(plain_, size_);
}

std::vector<std::uint8_t> FrameTarget::readFramebuffer(std::uint32_t framebuffer, glm::ivec2 size) {
    const auto w = static_cast<std::size_t>(size.x), h = static_cast<std::size_t>(size.y);
    std::vector<std::uint8_t> bottomUp(w * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // Rows are copied below as exactly w * 4 bytes apart, so no padding may be added. The setting
    // stays in force afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL counts rows from the bottom; images and screen points count from the top.
    std::vector<std::uint8_t> out(bottomUp.size());
    // With h = 3, output row 0 comes from GL row 2 and output row 2 from GL row 0.
    for (std::size_t y = 0; y < h; ++y) std::copy_n(&bottomUp[(h - 1 - y) * w * 4], w * 4, &out[y * w * 4]);
    // Blending can leave alpha below 255, which would make a saved image partly see-through.
    for (std::size_t i = 3; i < out.size(); i += 4) out[i] = 255;
    return out;
}

}  // namespace engine
