#pragma once
#include <functional>

#include "engine/render/OverlayPass.h"

struct ImFont;
struct ImDrawList;

namespace engine {

struct UiNode;

// Draws every canvas with Dear ImGui draw lists, behind any ImGui window: images from their
// procedural sprites, texts with the UI font at their laid-out pixel size. The font comes from a
// provider (the renderer's TrueType font); without one, ImGui's current font is used.
class UiOverlay : public OverlayPass {
  public:
    using FontProvider = std::function<ImFont*()>;
    // Asks the provider once at once: a view already open builds that size before its first
    // frame, so the first frame's text is drawn in it.
    explicit UiOverlay(FontProvider font = {});

    int order() const override { return 0; }
    void draw(Runtime& runtime, glm::ivec2 screen) override;

  private:
    // Images on objects without a RectTransform stand in the 3D scene: drawn facing the viewer at
    // their object's position, `worldSize` units across at scale 1 (the emoji over a head).
    void drawWorldImages(ImDrawList& list, Runtime& runtime, glm::ivec2 screen) const;
    void drawImage(ImDrawList& list, const UiNode& node) const;
    void drawText(ImDrawList& list, const UiNode& node) const;
    FontProvider font_;
};

}  // namespace engine
