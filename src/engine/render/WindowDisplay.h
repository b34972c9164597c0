#pragma once
#include <memory>
#include <string>

#include "engine/render/Display.h"
#include "engine/render/View.h"
#include "engine/render/WindowEvents.h"

struct SDL_Window;

namespace engine {

// A resizable, high-DPI aware desktop window with an OpenGL 3.3 core context and vsync.
class WindowDisplay : public Display {
  public:
    // nullptr (after logging why) when SDL cannot open a window or context.
    static std::unique_ptr<WindowDisplay> open(const std::string& title, glm::ivec2 size);
    ~WindowDisplay() override;

    bool pollEvents(Runtime& runtime) override;
    void present(Runtime& runtime) override;
    glm::ivec2 size() const override;  // of the framebuffer, in pixels
    // Empty unless frames are kept (see Display::keepFrames).
    std::vector<std::uint8_t> readPixels() override;
    glm::ivec2 frameSize() const override { return keptSize_; }

  private:
    WindowDisplay() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<View> view_;
    std::vector<std::uint8_t> kept_;  // the last frame, read back before its swap
    FrameTarget contentProbe_;        // a small copy of the frame, while watched for content
    glm::ivec2 keptSize_{0};
    WindowEvents events_;
};

}  // namespace engine
