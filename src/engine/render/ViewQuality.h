#pragma once
#include <glm/glm.hpp>

namespace engine {

// How much the 3D view spends per pixel. Everything here may be drawn by a software rasteriser,
// where multisampling and extra shadow taps cost more than the whole rest of a frame, and a
// phone-sized screen shows no difference from a scene drawn a little smaller and scaled up. The
// overlay is always drawn at the full size, so text stays sharp.
struct ViewQuality {
    static constexpr const char* kVariable = "VELMORA_VIEW_QUALITY";

    int samples = 0;            // multisampling of the 3D scene; 0 draws it once per pixel
    int maxSceneHeight = 1280;  // the scene is drawn at most this many pixels high; 0: at the full size
    int shadowTaps = 1;         // filtered taps per shadowed fragment: 1 or 4
    // Texels along each side of the sun's depth map. At 1024 a coin seen edge-on by the sun casts
    // a shadow in pieces; 2048 at 16 bits a texel takes what 1024 took at 32.
    int shadowMapSize = 2048;
    // An edge-smoothing pass where the scene is drawn at the frame's own size. A scene scaled up
    // is softened by the scaling, and the pass would cost two to four times as many pixels there.
    bool smoothEdges = true;

    // The most the view draws: four samples, four shadow taps, no cap.
    static ViewQuality full();
    // The default, or full() when VELMORA_VIEW_QUALITY=full.
    static ViewQuality fromEnvironment();

    // The size the scene is drawn at for an output of `output` pixels: the same aspect, at most
    // maxSceneHeight high, never larger than the output.
    glm::ivec2 sceneSize(glm::ivec2 output) const;
};

}  // namespace engine
