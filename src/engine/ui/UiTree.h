#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UiRect.h"

namespace engine {

class Entity;
class Runtime;
class RectTransform;

// One laid-out UI element, with what its ancestors' canvas groups make of it.
struct UiNode {
    Entity* entity = nullptr;
    RectTransform* rect = nullptr;
    UiRect bounds;
    float alpha = 1.0f;          // product of the canvas groups above (and on) it
    bool interactable = true;    // no canvas group above forbids interaction
    bool blocksRaycasts = true;  // no canvas group above lets the pointer through
};

// The UI of a runtime flattened in draw order: canvases by sortOrder (then creation order),
// each tree depth-first with later siblings after earlier ones, so later nodes lie on top.
// Inactive subtrees are left out. Layout and hit-testing share this walk; drawing reads it too.
class UiTree {
  public:
    static std::vector<UiNode> collect(Runtime& runtime, glm::ivec2 screen);
    // The top-most node under the point that takes the pointer (an active raycast image or
    // text, a button or a slider), or nullptr.
    static const UiNode* hit(const std::vector<UiNode>& nodes, glm::vec2 screenPoint);
    static bool takesPointer(const UiNode& node);
    // Screen centre of the first active, visible element of that name in draw order: what a
    // scripted tap by name presses.
    static std::optional<glm::vec2> centreOfNamed(Runtime& runtime, glm::ivec2 screen, const std::string& name);
};

}  // namespace engine
