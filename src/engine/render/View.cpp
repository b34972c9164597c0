/*
 * Draws a frame in a fixed order: size the targets, draw the scene, carry it to the frame, draw
 * the overlay, resolve. The route chosen from the two sizes and the quality decides whether the
 * scene has a target of its own.
 */
#include "engine/render/View.h"

#include "engine/core/Runtime.h"

namespace engine {

View::View(GlslDialect dialect, const ViewQuality& quality)
    : quality_(quality), renderer_(dialect, quality), edges_(dialect), overlay_(dialect) {}

View::Route View::route(glm::ivec2 scene, glm::ivec2 frame) const {
    // A size difference comes first, so a scaled scene is never smoothed as well.
    if (scene != frame) return Route::Scaled;
    // Multisampled scenes need no smoothing.
    return quality_.smoothEdges && quality_.samples == 0 ? Route::Smoothed : Route::Shared;
}

void View::render(Runtime& runtime, glm::ivec2 size, const std::vector<OverlayPass*>& overlays) {
    size = glm::max(size, glm::ivec2(1));
    const glm::ivec2 scene = quality_.sceneSize(size);
    const Route how = route(scene, size);
    const bool direct = how == Route::Shared;
    if (direct) {
        // The shared route has no use for the separate scene target, so its memory is given back.
        scene_.release();
        if (!frame_.ensure(size, quality_.samples)) return;
    } else if (!scene_.ensure(scene, quality_.samples) || !frame_.ensure(size, 0, false)) {
        return;
    }
    sceneSize_ = scene;
    // Input works in full frame pixels, even when the scene is drawn smaller.
    runtime.input().setScreenSize(size);
    renderer_.render(runtime, scene, (direct ? frame_ : scene_).drawFramebuffer());
    if (!direct) {
        scene_.resolve();
        frame_.bindForDrawing();
        if (how == Route::Smoothed)
            edges_.draw(scene_.texture(), scene);
        else
            scene_.blitTo(frame_.drawFramebuffer(), size);
    }
    frame_.bindForDrawing();
    overlay_.draw(runtime, size, runtime.time().realDelta, overlays);
    frame_.resolve();
}

}  // namespace engine
