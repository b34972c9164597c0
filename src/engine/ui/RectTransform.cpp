/*
 * Resolves a UI element's rectangle by recursion up the entity tree: an element asks for its
 * parent's rectangle, lays itself out inside it, and the climb ends at a canvas or where no parent
 * is left. No result is kept between calls, so a query sees the current anchors, offsets and
 * scales of the whole chain. A rectangle lives in its element's own space, with a matrix that
 * carries it to the screen.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

glm::mat3 translation(glm::vec2 t) { return glm::mat3(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(t, 1)); }
glm::mat3 rotation(float degrees) {
    const float r = glm::radians(degrees);
    const float c = std::cos(r), s = std::sin(r);
    return glm::mat3(glm::vec3(c, s, 0), glm::vec3(-s, c, 0), glm::vec3(0, 0, 1));
}
glm::mat3 scaling(glm::vec2 s) { return glm::mat3(glm::vec3(s.x, 0, 0), glm::vec3(0, s.y, 0), glm::vec3(0, 0, 1)); }

}  // namespace

RectTransform* RectTransform::parentRectTransform() const {
    if (entity().get<Canvas>()) return nullptr;  // a canvas is the root of its tree
    // Ancestors with neither component are passed over, so plain grouping entities do not affect
    // the layout.
    for (Entity* p = entity().parent(); p; p = p->parent()) {
        if (auto* rt = p->get<RectTransform>()) return rt;
        if (p->get<Canvas>()) return nullptr;
    }
    return nullptr;
}

glm::ivec2 RectTransform::screenSize() const { return runtime().input().screenSize(); }

UiRect RectTransform::parentRect(glm::ivec2 screen) const {
    if (RectTransform* p = parentRectTransform()) return p->resolve(screen);
    return Canvas::rootRect(screen);
}

UiRect RectTransform::resolve(glm::ivec2 screen) const {
    if (entity().get<Canvas>()) return Canvas::rootRect(screen);
    return resolveIn(parentRect(screen));
}

UiRect RectTransform::resolveIn(const UiRect& parent) const {
    const glm::vec2 parentSize = parent.size();
    const glm::vec2 lo = parent.min + parentSize * anchorMin;
    const glm::vec2 hi = parent.min + parentSize * anchorMax;
    // Parent 200 wide, anchors 0.25 and 0.75, sizeDelta -20: the anchors span 100 and the element
    // is 80 wide.
    const glm::vec2 size = (hi - lo) + sizeDelta;
    const glm::vec2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition;

    const glm::vec3 scale = transform().localScale();
    const float angle = transform().localEulerAngles().z;
    UiRect r;
    // Applied right to left: scale, turn about the pivot, move to the pivot's place in the parent,
    // then the parent's own matrix. In another order the element would swing round the wrong
    // point.
    r.toScreen = parent.toScreen * translation(pivotAt) * rotation(angle) * scaling({scale.x * across, scale.y});
    // The pivot is the local origin: size 80 with pivot 0.25 runs from -20 to 60.
    r.min = -size * pivot;
    r.max = size * (glm::vec2(1.0f) - pivot);
    return r;
}

glm::vec2 RectTransform::position() const { return resolve(screenSize()).screenPoint({0.0f, 0.0f}); }

void RectTransform::setPosition(glm::vec2 screenPixels) {
    const UiRect parent = parentRect(screenSize());
    if (glm::determinant(parent.toScreen) == 0.0f) return;  // a zero-scaled parent has no inverse
    const glm::vec2 wanted = parent.localPoint(screenPixels);
    // Both points go into the parent's space, where the pivot moves one to one with
    // anchoredPosition, so the difference can be added whatever the anchors are.
    const glm::vec2 current = parent.localPoint(position());
    anchoredPosition += wanted - current;
}

void RectTransform::place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivotPoint) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotPoint;
}

void RectTransform::stretch(glm::vec2 marginMin, glm::vec2 marginMax) {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    pivot = glm::vec2(0.5f);
    // Parent 100 wide, margins 10 and 30: width 60, pivot shifted by -10 to 40, so the element
    // covers 10 to 70.
    sizeDelta = -(marginMin + marginMax);
    anchoredPosition = (marginMin - marginMax) * 0.5f;
}

}  // namespace engine
