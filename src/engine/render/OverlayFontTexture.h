#pragma once
#include <cstdint>

namespace engine {

// The overlay's font atlas on the GPU as one byte a texel, read back as white with the glyph's
// coverage for alpha. The stock upload widens the atlas to four bytes a texel and keeps both
// copies in memory: for the view's six font sizes that is 16 MB on the CPU and 16 MB in the
// driver where 4 MB does. Once uploaded the CPU copy is dropped; glyph metrics stay, so text is
// still measured and laid out. Needs the current ImGui context and a current GL context.
class OverlayFontTexture {
  public:
    OverlayFontTexture() = default;
    ~OverlayFontTexture();
    OverlayFontTexture(const OverlayFontTexture&) = delete;
    OverlayFontTexture& operator=(const OverlayFontTexture&) = delete;

    // Before the renderer's first frame: makes its device objects without its own copy of the
    // atlas. Then at every frame: uploads the atlas whenever it has been (re)built since; true
    // when it did.
    bool prepare();

  private:
    std::uint32_t texture_ = 0;
    bool rendererReady_ = false;
};

}  // namespace engine
