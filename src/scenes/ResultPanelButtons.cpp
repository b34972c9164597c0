/*
 * Leaves a result panel by reloading the active scene after a fade. Next stores the following
 * level number first and Retry leaves it alone, so one reload routine serves both, and both can be
 * called by name through the operations table.
 */
#include "scenes/ResultPanelButtons.h"

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"
#include "game/level/GameManager.h"
#include "game/screens/LevelCompleteScript.h"
#include "store/GameConstants.h"

namespace velmora {

void ResultPanelButtons::onEnable() {
    if (announcesLevelComplete) LevelCompleteScript::OnLevelCompletePanel.raise();
}

void ResultPanelButtons::Next() {
    // Without this check a second press during the fade would advance the level twice.
    if (reloading_) return;
    GameConstants::setLevelNumber(GameConstants::nextLevelNumber(GameConstants::getLevelNumber()));
    startRoutine(reload());
}

void ResultPanelButtons::Retry() {
    if (!reloading_) startRoutine(reload());
}

engine::Routine ResultPanelButtons::reload() {
    reloading_ = true;
    if (GameManager* gm = GameManager::instance.get()) gm->fadeOut();
    // The wait runs even if there was no GameManager to fade.
    co_await engine::waitSeconds(1.0);
    runtime().loadSceneAsync(runtime().activeSceneIndex());
}

const engine::OpTable* ResultPanelButtons::operations() const {
    static const engine::OpTable table = engine::OpTable::of<ResultPanelButtons>({
        {"Next", &ResultPanelButtons::Next},
        {"Retry", &ResultPanelButtons::Retry},
    });
    return &table;
}

}  // namespace velmora
