/*
 * Swaps in a private ImGui context and later restores the earlier one.
 */
#include "engine/render/OverlayContext.h"

#include <imgui.h>

namespace engine {

OverlayContext::OverlayContext() {
    // Read before creating, since ImGui makes a new context current when there is none.
    previous_ = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
}

OverlayContext::~OverlayContext() {
    ImGui::DestroyContext(context_);
    ImGui::SetCurrentContext(previous_);
}

void OverlayContext::makeCurrent() { ImGui::SetCurrentContext(context_); }

}  // namespace engine
