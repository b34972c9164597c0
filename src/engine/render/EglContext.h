#pragma once
#include <memory>
#include <string>

namespace engine {

// A GL context with no window and no X display: Mesa's surfaceless EGL platform, drawing only
// into framebuffer objects. Desktop GL 3.3 core for the offscreen view, or GLES 3.0.
class EglContext {
  public:
    enum class Api { DesktopCore33, Es30 };

    // nullptr when no such context can be made; `whyNot` then says why.
    static std::unique_ptr<EglContext> create(Api api, std::string* whyNot = nullptr);
    ~EglContext();
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

    bool makeCurrent() const;
    Api api() const { return api_; }

  private:
    EglContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
    Api api_ = Api::DesktopCore33;
};

}  // namespace engine
