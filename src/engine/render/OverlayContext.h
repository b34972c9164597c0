#pragma once

struct ImGuiContext;

namespace engine {

// A Dear ImGui context, current from its creation until it is destroyed, when the one current
// before it comes back. It writes no files: left to itself ImGui saves its window layout to
// imgui.ini (and a log) in the working directory, so every folder the game or a test ran in
// would collect one, and the game's overlays have no windows whose layout is worth keeping.
class OverlayContext {
  public:
    OverlayContext();
    ~OverlayContext();
    OverlayContext(const OverlayContext&) = delete;
    OverlayContext& operator=(const OverlayContext&) = delete;

    void makeCurrent();

  private:
    ImGuiContext* context_ = nullptr;
    ImGuiContext* previous_ = nullptr;
};

}  // namespace engine
