/*
 * Turns one pointer's down, held and up into button clicks and slider drags. Each frame handles
 * the down first, then the drag, then the up, so a tap that starts and ends within one frame still
 * clicks. Both ends of a press lay the tree out afresh and climb from the node hit to the nearest
 * active control. Between frames the press lives in pressed_ or dragging_, and at most one of them
 * is set.
 */
#include "engine/ui/UiModule.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

// What a press on this node acts on: the nearest button or slider on it or above it.
struct PointerTarget {
    Button* button = nullptr;
    Slider* slider = nullptr;
    Entity* owner = nullptr;
};

// A disabled control is passed over, but one that is enabled and not interactable still ends the
// climb, so a press on it never reaches a control above.
PointerTarget targetOf(Entity* e) {
    for (; e; e = e->parent()) {
        if (auto* b = e->get<Button>(); b && b->isActiveAndEnabled()) return {b, nullptr, e};
        if (auto* s = e->get<Slider>(); s && s->isActiveAndEnabled()) return {nullptr, s, e};
    }
    return {};
}

// The control can sit above the node that was hit, so its own flag is looked up; an entity outside
// the list counts as forbidden.
bool groupAllows(const std::vector<UiNode>& nodes, const Entity* e) {
    for (const UiNode& n : nodes)
        if (n.entity == e) return n.interactable;
    return false;
}

}  // namespace

Entity* UiModule::hitTest(Runtime& runtime, glm::vec2 screenPoint) {
    const auto nodes = UiTree::collect(runtime, runtime.input().screenSize());
    const UiNode* n = UiTree::hit(nodes, screenPoint);
    return n ? n->entity : nullptr;
}

bool UiModule::busy() const { return pressed_ || dragging_; }

bool UiModule::isPointerOverUi(Runtime& runtime) {
    if (UiModule* m = runtime.module<UiModule>(); m && m->busy()) return true;
    // A touch belongs to whatever was under it when it went down, however far a slow frame let
    // the pointer travel since.
    const Input& in = runtime.input();
    return hitTest(runtime, in.pointerDown() ? in.pressPosition() : in.pointerPosition()) != nullptr;
}

void UiModule::onFrame(Runtime& runtime, double) {
    const Input& in = runtime.input();
    if (in.pointerDown()) pointerDown(runtime, in.pressPosition());
    if (Slider* s = dragging_.get(); s && in.pointerHeld()) s->dragTo(in.pointerPosition());
    if (in.pointerUp()) pointerUp(runtime, in.pointerPosition());
}

void UiModule::pointerDown(Runtime& runtime, glm::vec2 at) {
    // Clears a press that never saw its up, or the old button would keep its pressed_ flag.
    release();
    const auto nodes = UiTree::collect(runtime, runtime.input().screenSize());
    const UiNode* n = UiTree::hit(nodes, at);
    if (!n) return;
    const PointerTarget t = targetOf(n->entity);
    if (!t.owner || !groupAllows(nodes, t.owner)) return;
    if (t.button && t.button->interactable) {
        pressed_ = t.button;
        t.button->pressed_ = true;
    } else if (t.slider && t.slider->interactable) {
        dragging_ = t.slider;
        t.slider->dragTo(at);
    }
}

void UiModule::pointerUp(Runtime& runtime, glm::vec2 at) {
    Button* pressed = pressed_.get();
    // Released before the click, with the pointer copied first, so code run by click() already
    // finds busy() false.
    release();
    if (!pressed) return;
    const auto nodes = UiTree::collect(runtime, runtime.input().screenSize());
    const UiNode* n = UiTree::hit(nodes, at);
    if (!n) return;
    const PointerTarget t = targetOf(n->entity);
    if (t.button == pressed && groupAllows(nodes, t.owner)) pressed->click();
}

void UiModule::release() {
    if (Button* b = pressed_.get()) b->pressed_ = false;
    pressed_.reset();
    dragging_.reset();
}

}  // namespace engine
