#include "engine/render/View.h"

#include "engine/core/Runtime.h"

namespace engine {

View::View(GlslDialect dialect) : renderer_(dialect), overlay_(dialect) {}

void View::render(Runtime& runtime, glm::ivec2 size, const std::vector<OverlayPass*>& overlays) {
    if (!target_.ensure(size)) return;
    runtime.input().setScreenSize(target_.size());
    renderer_.render(runtime, target_.size(), target_.drawFramebuffer());
    target_.bindForDrawing();
    overlay_.draw(runtime, target_.size(), runtime.time().realDelta, overlays);
    target_.resolve();
}

}  // namespace engine
