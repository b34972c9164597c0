/*
 * Turns the level's outcome and the buttons into guide text and scene loads. The reset button and
 * the ball's fail event share levelFailed, which starts a delayed reload of the active scene; a
 * pass only changes the text.
 */
#include "game/screens/UIHandlerScript.h"

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ball/BallController.h"

namespace velmora {

void UIHandlerScript::onEnable() {
    if (ResetBtn) subscriptions().add(ResetBtn->onClick, this, &UIHandlerScript::levelFailed);
    subscriptions().add(BallController::Onfailed, this, &UIHandlerScript::levelFailed);
    subscriptions().add(BallController::Onpassed, this, &UIHandlerScript::OnLevelPassed);
}

int UIHandlerScript::nextSceneIndex(int active, int count) {
    if (count <= 0) return 0;
    // The first scene also follows a scene outside the list (none loaded yet).
    if (active < 0) return 0;
    // With 3 scenes, 0 leads to 1 and 2 leads to (2 + 1) % 3 = 0. The check above keeps the
    // divisor from being zero.
    return (active + 1) % count;
}

void UIHandlerScript::NextBtn() {
    const int next = nextSceneIndex(runtime().activeSceneIndex(), runtime().sceneCount());
    runtime().emit("NextBtn", {{"scene", next}});
    runtime().loadScene(next);
}

void UIHandlerScript::levelFailed() {
    // A press during a failure's wait reloads once.
    if (reloading_) return;
    // Set before the routine starts and not cleared in this class, so one component asks for one
    // reload at most.
    reloading_ = true;
    startRoutine(reloadAfterFailure());
}

void UIHandlerScript::OnLevelPassed() {
    if (guideTxt) guideTxt->text = "GOAL";
}

engine::Routine UIHandlerScript::reloadAfterFailure() {
    co_await engine::waitSeconds(kReloadSeconds);
    engine::Log::info("Level Failed");
    if (guideTxt) guideTxt->text = "Level Failed";
    // The time scale belongs to the runtime, not to the scene, so a slowed one is put back before
    // the level loads again.
    runtime().time().timeScale = 1.0;
    runtime().loadScene(runtime().activeSceneIndex());
}

const engine::OpTable* UIHandlerScript::operations() const {
    static const engine::OpTable table = engine::OpTable::of<UIHandlerScript>({
        {"NextBtn", &UIHandlerScript::NextBtn},
        {"levelFailed", &UIHandlerScript::levelFailed},
    });
    return &table;
}

std::vector<engine::RequiredReference> UIHandlerScript::requiredReferences() const {
    return {{"guideTxt", guideTxt}, {"ResetBtn", ResetBtn}};
}

}  // namespace velmora
