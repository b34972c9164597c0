#pragma once
#include <vector>

struct ImFont;

namespace engine {

// The view's TrueType font, loaded at a few pixel sizes when the view opens. Overlays pick the
// nearest size and scale text to the exact size they want (ImDrawList::AddText takes a size).
class FontAtlas {
  public:
    static constexpr float kSizes[] = {16.0f, 24.0f, 32.0f, 48.0f, 64.0f, 96.0f};
    static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // The loaded font closest in size (the smallest larger one when there is one, so text is
    // scaled down rather than up); nullptr while no view is open.
    static ImFont* forPixelSize(float pixelSize);

    // Loads the sizes into the current ImGui context's atlas (the view calls this).
    static void load(const char* path = kFontPath);
    static void unload();

  private:
    struct Entry {
        float size;
        ImFont* font;
    };
    static std::vector<Entry>& entries();
};

}  // namespace engine
