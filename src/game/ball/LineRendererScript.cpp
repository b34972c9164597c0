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

glm::vec3 LineRendererScript::pointerOnPlane() const {
    if (!mainCamera) return glm::vec3(0.0f);
    const glm::vec2 p = runtime().input().pointerPosition();
    return mainCamera->screenToWorldPoint({p, kDrawDepth}, runtime().input().screenSize());
}

void LineRendererScript::StartLine() {
    if (!line) return;
    const glm::vec3 p = pointerOnPlane();
    line->positions.assign(1, p);
    previousPosition = p;
    onMouseHold = true;
}

void LineRendererScript::onFrame() {
    if (!onMouseHold || !line) return;
    const glm::vec3 p = pointerOnPlane();
    if (glm::distance(previousPosition, p) > minDis) {
        line->positions.push_back(p);
        previousPosition = p;
    }
}

void LineRendererScript::FinishLine() {
    Evaluate();
    if (line) line->positions.clear();
    onMouseHold = false;
}

void LineRendererScript::Evaluate() {
    if (!line || !mainCamera) return;
    const auto& pts = line->positions;
    if (!SwipeRules::isSwipe(pts, lineThreshold)) return;
    const glm::vec3 q = pts[SwipeRules::middleIndex(pts.size())];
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
