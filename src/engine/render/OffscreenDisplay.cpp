/*
 * Runs the view without a window: each frame is drawn into a framebuffer object, resolved, and can
 * then be read back as pixels. The context is made before the view and outlives it, and drawing,
 * reading and teardown each make it current first.
 */
#include "engine/render/OffscreenDisplay.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"

namespace engine {

std::unique_ptr<OffscreenDisplay> OffscreenDisplay::open(glm::ivec2 size) {
    std::string why;
    auto context = EglContext::create(EglContext::Api::DesktopCore33, &why);
    if (!context) {
        Log::error("No offscreen GL context: " + why);
        return nullptr;
    }
    std::unique_ptr<OffscreenDisplay> display(new OffscreenDisplay());
    display->context_ = std::move(context);
    display->view_ = std::make_unique<View>(GlslDialect::Desktop330);
    // Each side is at least one pixel: (0, 720) becomes (1, 720).
    display->size_ = glm::max(size, glm::ivec2(1));
    if (!display->view_->ready()) {
        Log::error("The offscreen view's shaders did not build");
        return nullptr;
    }
    return display;
}

OffscreenDisplay::~OffscreenDisplay() {
    // GL deletes names in whichever context is current, which may be another one by now.
    if (context_) context_->makeCurrent();
    frame_.release();
    view_.reset();
}

bool OffscreenDisplay::pollEvents(Runtime& runtime) {
    runtime.input().setScreenSize(size_);
    return true;
}

void OffscreenDisplay::present(Runtime& runtime) {
    context_->makeCurrent();
    if (!frame_.ensure(size_, 0, false)) return;
    view_->render(runtime, size_, overlays(), frame_.drawFramebuffer());
    frame_.resolve();
}

std::vector<std::uint8_t> OffscreenDisplay::readPixels() {
    context_->makeCurrent();
    return frame_.readPixels();
}

}  // namespace engine
