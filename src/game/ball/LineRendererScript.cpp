/*
 * Collects a swipe as points on a plane before the camera and turns the finished line into one
 * shot event. The press starts the line, frames extend it, and the release takes the remaining
 * motion, measures the line and clears it. These three entry points share followTrail, whose frame
 * stamp stops the same pointer path from being added twice.
 */
#include "game/ball/LineRendererScript.h"

#include "engine/core/Runtime.h"
#include "game/ball/InputManager.h"
#include "game/ball/ScreenRay.h"
#include "game/ball/SwipeRules.h"

namespace velmora {

engine::Event<glm::vec3, float, float> LineRendererScript::OnLineDrawn;

void LineRendererScript::onStart() {
    if (!line) line = entity().get<engine::LineRenderer>();
    if (!mainCamera) mainCamera = engine::Camera::main();
}

void LineRendererScript::onEnable() {
    subscriptions().add(InputManager::Ontap, this, &LineRendererScript::StartLine);
    subscriptions().add(InputManager::OnUntap, this, &LineRendererScript::FinishLine);
}

glm::vec3 LineRendererScript::onPlane(glm::vec2 screenPoint) const {
    if (!mainCamera) return glm::vec3(0.0f);
    return mainCamera->screenToWorldPoint({screenPoint, kDrawDepth}, runtime().input().screenSize());
}

void LineRendererScript::addPoint(glm::vec2 screenPoint) {
    const glm::vec3 p = onPlane(screenPoint);
    // Distance is measured from the last kept point, so slow movement adds up until it passes
    // minDis instead of being lost.
    if (glm::distance(previousPosition, p) > minDis) {
        line->positions.push_back(p);
        previousPosition = p;
    }
}

void LineRendererScript::followTrail(bool fromPress, bool throughRelease) {
    const std::uint64_t frame = runtime().time().frame;
    // Press, frame and release can fall in one frame in differing order. The first to get here
    // takes the path and later calls do nothing.
    if (trailFrame_ == frame) return;
    trailFrame_ = frame;
    const engine::Input& input = runtime().input();
    const auto& trail = input.pointerTrail();
    std::size_t from = 0;
    if (fromPress) {
        // Searching backwards finds the latest press, so motion from before it stays out of the
        // new line.
        for (std::size_t i = trail.size(); i-- > 0;) {
            if (trail[i].kind == engine::PointerMotion::Kind::Press) {
                from = i + 1;
                break;
            }
        }
    }
    if (trail.empty()) {
        // A still finger under a moving camera still draws, as it always has.
        if (!fromPress && throughRelease) addPoint(input.pointerPosition());
        return;
    }
    for (std::size_t i = from; i < trail.size(); ++i) {
        const engine::PointerMotion& m = trail[i];
        if (m.kind == engine::PointerMotion::Kind::Release && !throughRelease) return;
        // A motion at the very instant of the lift is the lift itself, which a line finishing on
        // the lift never takes.
        if (!throughRelease && i + 1 < trail.size() && trail[i + 1].kind == engine::PointerMotion::Kind::Release &&
            m.t == trail[i + 1].t)
            return;
        if (m.kind == engine::PointerMotion::Kind::Press) continue;
        addPoint(m.position);
    }
}

void LineRendererScript::StartLine() {
    if (!line) return;
    const glm::vec3 p = onPlane(runtime().input().pressPosition());
    // Assigning drops points left from an earlier line, and previousPosition must be reset with it
    // or the first spacing test would measure from the old line.
    line->positions.assign(1, p);
    previousPosition = p;
    onMouseHold = true;
    followTrail(true, false);
}

void LineRendererScript::onFrame() {
    if (!onMouseHold || !line) return;
    followTrail(false, true);
}

void LineRendererScript::FinishLine() {
    // Motion not yet taken this frame has to be added before Evaluate, which reads the points that
    // are cleared just after.
    if (onMouseHold && line) followTrail(false, false);
    Evaluate();
    if (line) line->positions.clear();
    onMouseHold = false;
}

// Raises nothing when the line is too short or has too few points, or when the ray hits nothing.
void LineRendererScript::Evaluate() {
    if (!line || !mainCamera) return;
    const auto& pts = line->positions;
    if (!SwipeRules::isSwipe(pts, lineThreshold)) return;
    const glm::vec3 q = pts[SwipeRules::middleIndex(pts.size())];
    // The middle point lies on the drawing plane, so it is projected back to a pixel and cast into
    // the scene to find the real target.
    const glm::vec3 screen = mainCamera->worldToScreenPoint(q, runtime().input().screenSize());
    const auto hit = rayFromScreen(runtime(), *mainCamera, glm::vec2(screen));
    if (!hit) return;
    const float curve = SwipeRules::curveValue(q, pts.front(), pts.back());
    const float length = SwipeRules::reportedLength(pts);
    runtime().emit("OnLineDrawn", {{"curve", curve}, {"length", length}});
    OnLineDrawn.raise(hit->point, curve, length);
}

std::vector<engine::RequiredReference> LineRendererScript::requiredReferences() const { return {{"line", line}}; }

}  // namespace velmora
