#include "engine/render/WindowDisplay.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/render/FrameContent.h"

namespace engine {

std::unique_ptr<WindowDisplay> WindowDisplay::open(const std::string& title, glm::ivec2 size) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    // The constructor is private, out of make_unique's reach. From here on, an early return
    // destroys the display, and its destructor frees whatever exists and balances the subsystem's
    // start above.
    std::unique_ptr<WindowDisplay> display(new WindowDisplay());
    // SDL reads these attributes while creating the window and context, so they must be set
    // beforehand.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The view draws its scene into a target of its own, depth included; the window's buffers
    // only take the finished frame.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    display->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!display->window_) {
        Log::error(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    display->context_ = SDL_GL_CreateContext(display->window_);
    if (!display->context_) {
        Log::error(std::string("No OpenGL 3.3 context: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(display->window_, display->context_);
    // A refused swap interval is only logged; the window works without it.
    if (SDL_GL_SetSwapInterval(1) != 0) Log::warning(std::string("No vsync: ") + SDL_GetError());
    // Something on screen at once: the view's programs take a while to build on a software
    // driver, and until they are the window would stay empty.
    glClearColor(Renderer::kNoCameraColour.r, Renderer::kNoCameraColour.g, Renderer::kNoCameraColour.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(display->window_);
    display->firstShown_ = std::chrono::steady_clock::now();
    // The view creates GL objects, so it has to wait for the current context.
    display->view_ = std::make_unique<View>(GlslDialect::Desktop330);
    if (!display->view_->ready()) {
        Log::error("The window's shaders did not build");
        return nullptr;
    }
    return display;
}

WindowDisplay::~WindowDisplay() {
    if (context_) {
        SDL_GL_MakeCurrent(window_, context_);
        contentProbe_.release();
        view_.reset();
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 WindowDisplay::size() const {
    int w = 0, h = 0;
    // Drawable pixels, which on a high-DPI screen can outnumber the window's own points.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

bool WindowDisplay::pollEvents(Runtime& runtime) {
    int w = 0, h = 0;
    // Both sizes are read again at each poll, before any event is handled, so positions are
    // converted with the current scale after a resize or a move to another screen.
    SDL_GetWindowSize(window_, &w, &h);
    const glm::ivec2 pixels = size();
    events_.setPixelSize({w, h}, pixels);
    runtime.input().setScreenSize(pixels);
    // handle() stands first in the condition below, so the events queued after a quit are still
    // handled, and one false keeps the result false.
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) open = events_.handle(e, runtime) && open;
    return open;
}

void WindowDisplay::present(Runtime& runtime) {
    SDL_GL_MakeCurrent(window_, context_);
    const glm::ivec2 pixels = size();
    view_->render(runtime, pixels, overlays(), 0);
    // The frame is only readable in the back buffer, before the swap.
    if (keepingFrames()) {
        kept_ = FrameTarget::readFramebuffer(0, pixels);
        keptSize_ = pixels;
    }
    const bool look = watchingForContent() && !firstContentShown_ && view_->lastFrameHadContent();
    // What the frame shows is judged on every fourth pixel each way: a sixteenth of the readback.
    std::vector<std::uint8_t> sample;
    if (look && contentProbe_.ensure(glm::max(pixels / 4, glm::ivec2(1)), 0, false)) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, contentProbe_.drawFramebuffer());
        const glm::ivec2 small = contentProbe_.size();
        glBlitFramebuffer(0, 0, pixels.x, pixels.y, 0, 0, small.x, small.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        contentProbe_.resolve();
        sample = contentProbe_.readPixels();
    }
    SDL_GL_SwapWindow(window_);
    if (look && showsContent(sample)) {
        markContentShown();
        contentProbe_.release();
    }
}

std::vector<std::uint8_t> WindowDisplay::readPixels() { return kept_; }

}  // namespace engine
