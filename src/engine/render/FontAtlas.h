#pragma once
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace engine {

// The view's TrueType font, built at a size the first time a size is asked for: each size costs
// milliseconds of rasterising at start-up, and the game draws most of its text at one. Overlays
// pick the nearest size and scale text to the exact size they want (ImDrawList::AddText takes a
// size).
//
// Dear ImGui locks the atlas from NewFrame until the frame is rendered, so a size first asked
// for inside a frame cannot be added there: that frame gets the nearest size already built and
// the wanted one is built before the next frame (buildPending), which then has it.
class FontAtlas {
  public:
    static constexpr float kSizes[] = {16.0f, 24.0f, 32.0f, 48.0f, 64.0f, 96.0f};
    static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // The font of the size in kSizes closest to pixelSize (the smallest larger one when there is
    // one, so text is scaled down rather than up), or while that one is not built yet the nearest
    // built one (nullptr when none is). nullptr while no view is open.
    static ImFont* forPixelSize(float pixelSize);

    // Ties the sizes to the current ImGui context's atlas (the view calls this); builds none.
    static void load(const char* path = kFontPath);
    static void unload();

    // Between frames, with the view's GL context current: builds the sizes asked for since the
    // last build and uploads the atlas texture again when one was already uploaded. Returns
    // whether the atlas changed.
    static bool buildPending();

    // The sizes built so far, in the order they were built.
    static std::vector<float> builtSizes();

  private:
    struct Entry {
        float size;
        ImFont* font;
    };
    struct State {
        ImFontAtlas* atlas = nullptr;
        const char* path = nullptr;
        bool trueType = false;  // the file exists; otherwise ImGui's built-in font stands in
        std::vector<Entry> built;
        std::vector<float> wanted;
    };
    static State& state();
    static float sizeFor(float pixelSize);
    static ImFont* nearestBuilt(float size);
    static void add(float size);
};

}  // namespace engine
