#include "engine/render/View.h"

#include <epoxy/gl.h>

#include "engine/core/Runtime.h"

namespace engine {

View::View(GlslDialect dialect, const ViewQuality& quality)
    : quality_(quality), renderer_(dialect, quality), edges_(dialect), overlay_(dialect) {}

void View::render(Runtime& runtime, glm::ivec2 size, const std::vector<OverlayPass*>& overlays, std::uint32_t output) {
    size = glm::max(size, glm::ivec2(1));
    const glm::ivec2 scene = quality_.sceneSize(size);
    if (!scene_.ensure(scene, quality_.samples)) return;
    sceneSize_ = scene;
    runtime.input().setScreenSize(size);
    renderer_.render(runtime, scene, scene_.drawFramebuffer());
    scene_.resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, output);
    glViewport(0, 0, size.x, size.y);
    // The copy onto the output is the smoothing pass itself where the scene is drawn at the
    // output's size; a scene scaled up is softened by the scaling, and multisampled ones need none.
    if (scene == size && quality_.smoothEdges && quality_.samples == 0)
        edges_.draw(scene_.texture(), scene);
    else
        scene_.blitTo(output, size);
    overlay_.draw(runtime, size, runtime.time().realDelta, overlays, output);
    lastFrameHadContent_ = renderer_.stats().drewScene || overlay_.lastFrameDrew();
}

}  // namespace engine
