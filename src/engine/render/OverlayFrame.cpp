/*
 * Runs one ImGui frame per draw call: set up the input state, bring the fonts up to date, let the
 * passes record their shapes, then hand the result to the layer, which repaints if needed and is
 * blended over the output. If the renderer or the layer fails to start, drawing does nothing.
 */
#include "engine/render/OverlayFrame.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <algorithm>
#include <cfloat>

#include "engine/platform/Log.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/OverlayPass.h"

namespace engine {

OverlayFrame::OverlayFrame(GlslDialect dialect) : layer_(dialect) {
    ImGuiIO& io = ImGui::GetIO();
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    FontAtlas::load();
    ready_ = ImGui_ImplOpenGL3_Init(dialect == GlslDialect::Es300 ? "#version 300 es" : "#version 330 core");
    if (ready_ && !layer_.ready()) {
        // Shut down here, because the destructor does so only when ready_ is set.
        ImGui_ImplOpenGL3_Shutdown();
        ready_ = false;
    }
    if (!ready_) Log::error("The overlay renderer could not start; drawing the scene without overlays");
}

OverlayFrame::~OverlayFrame() {
    context_.makeCurrent();
    if (ready_) ImGui_ImplOpenGL3_Shutdown();
    FontAtlas::unload();
}

void OverlayFrame::draw(Runtime& runtime, glm::ivec2 size, double dt, std::vector<OverlayPass*> passes,
                        std::uint32_t output) {
    if (!ready_) return;
    context_.makeCurrent();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(size.x), static_cast<float>(size.y));
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    // ImGui needs a positive time step, so a zero or negative dt counts as a sixtieth of a second.
    io.DeltaTime = dt > 0.0 ? static_cast<float>(dt) : 1.0f / 60.0f;
    io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    for (bool& down : io.MouseDown) down = false;

    FontAtlas::buildPending();  // sizes first asked for in the last frame
    // The atlas must be built and uploaded before the frame starts; a fresh upload also forces the
    // layer to repaint below.
    const bool fontUploaded = fontTexture_.prepare();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    std::stable_sort(passes.begin(), passes.end(),
                     [](const OverlayPass* a, const OverlayPass* b) { return a->order() < b->order(); });
    for (OverlayPass* pass : passes) pass->draw(runtime, size);
    ImGui::Render();
    if (layer_.update(*ImGui::GetDrawData(), size, fontUploaded)) ++layerRedraws_;
    layer_.blend(output, size);
}

}  // namespace engine
