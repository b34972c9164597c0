/*
 * Lays out the active UI by walking down from each root canvas, starting with the screen
 * rectangle. Bounds and group state pass to children by value, so nothing leaks between siblings.
 * The list is a snapshot rebuilt by every collect call and holds raw entity pointers, so it must
 * not outlive those entities. Pointer search reads it backwards to meet the top-most node first.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// A canvas above counts even when its component is disabled, so a nested canvas is never treated
// as a root.
bool hasCanvasAncestor(const Entity& e) {
    for (Entity* p = e.parent(); p; p = p->parent())
        if (p->get<Canvas>()) return true;
    return false;
}

void walk(Entity& e, const UiRect& parentBounds, UiNode inherited, std::vector<UiNode>& out) {
    // Returning here drops the whole subtree, not just this entity.
    if (!e.activeSelf() || e.destroyRequested()) return;
    UiNode node = inherited;
    node.entity = &e;
    node.rect = e.get<RectTransform>();
    if (e.get<Canvas>() && !hasCanvasAncestor(e))
        node.bounds = parentBounds;  // the root canvas is the screen
    else if (node.rect)
        node.bounds = node.rect->resolveIn(parentBounds);
    else
        node.bounds = parentBounds;  // a plain entity in the tree passes its parent's rectangle on
    // Alphas multiply, so 0.5 inside 0.5 gives 0.25, while a flag once false stays false for
    // everything below. A disabled group changes nothing.
    if (auto* group = e.get<CanvasGroup>(); group && group->isActiveAndEnabled()) {
        node.alpha *= group->alpha;
        node.interactable = node.interactable && group->interactable;
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
    }
    out.push_back(node);
    for (Entity* child : e.children()) walk(*child, node.bounds, node, out);
}

}  // namespace

std::vector<UiNode> UiTree::collect(Runtime& runtime, glm::ivec2 screen) {
    std::vector<Canvas*> roots;
    for (Canvas* c : runtime.findAll<Canvas>())
        if (c->isActiveAndEnabled() && !hasCanvasAncestor(c->entity())) roots.push_back(c);
    // The sort is stable, so canvases with equal sortOrder keep the order findAll gave them.
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });

    std::vector<UiNode> nodes;
    const UiRect screenRect = Canvas::rootRect(screen);
    for (Canvas* c : roots) walk(c->entity(), screenRect, UiNode{}, nodes);
    return nodes;
}

bool UiTree::takesPointer(const UiNode& node) {
    // Alpha plays no part, so a fully transparent element can still take the pointer.
    if (!node.blocksRaycasts || !node.rect) return false;
    const Entity& e = *node.entity;
    if (auto* img = e.get<Image>(); img && img->isActiveAndEnabled() && img->raycastTarget) return true;
    if (auto* txt = e.get<Text>(); txt && txt->isActiveAndEnabled() && txt->raycastTarget) return true;
    if (auto* b = e.get<Button>(); b && b->isActiveAndEnabled()) return true;
    if (auto* s = e.get<Slider>(); s && s->isActiveAndEnabled()) return true;
    return false;
}

std::optional<glm::vec2> UiTree::centreOfNamed(Runtime& runtime, glm::ivec2 screen, const std::string& name) {
    for (const UiNode& n : collect(runtime, screen)) {
        const glm::vec2 size = n.bounds.size();
        if (n.entity->name() == name && n.rect && n.alpha > 0.0f && size.x > 0.0f && size.y > 0.0f)
            return n.bounds.screenCenter();
    }
    return std::nullopt;
}

// The result points into nodes, so the caller must keep that vector alive and unchanged while
// using it.
const UiNode* UiTree::hit(const std::vector<UiNode>& nodes, glm::vec2 screenPoint) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (takesPointer(*it) && it->bounds.contains(screenPoint)) return &*it;
    return nullptr;
}

}  // namespace engine
