#pragma once
#include <memory>

#include "engine/render/Display.h"
#include "engine/render/EglContext.h"
#include "engine/render/View.h"

namespace engine {

// Renders into framebuffer objects on a surfaceless EGL context: screenshots and pixel tests
// with no X display.
class OffscreenDisplay : public Display {
  public:
    // nullptr (after logging why) when no context can be made.
    static std::unique_ptr<OffscreenDisplay> open(glm::ivec2 size);
    ~OffscreenDisplay() override;

    bool pollEvents(Runtime& runtime) override;
    void present(Runtime& runtime) override;
    glm::ivec2 size() const override { return size_; }
    std::vector<std::uint8_t> readPixels() override;
    const View& view() const { return *view_; }

  private:
    OffscreenDisplay() = default;
    std::unique_ptr<EglContext> context_;  // declared first: the view's GL objects die before it
    std::unique_ptr<View> view_;
    FrameTarget frame_;  // what the view draws into and screenshots read
    glm::ivec2 size_{0};
};

}  // namespace engine
