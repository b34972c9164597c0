/*
 * Runs a level from its start to its reload. Enabling the component reports the start, subscribes
 * to the ball's pass and fail events and to button clicks, and fades the scene in. A ball event
 * reports the result and starts a waiting routine, which raises LevelEnd, sets myCurrentState and
 * lets ImplementNextState swap the panels. A reload request cuts across all of that: reloading_
 * admits one, and the pending routines are stopped before the new load is arranged.
 */
#include "game/level/GameManager.h"

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ball/BallController.h"
#include "services/analytics/AnalyticsManagerDrelvant.h"
#include "services/analytics/GameEventManager.h"
#include "store/GameConstants.h"

namespace velmora {

engine::Handle<GameManager> GameManager::instance;
engine::Event<> GameManager::ButtonClicke;
engine::Event<> GameManager::LevelEnd;

const char* gameStateName(GameState state) {
    switch (state) {
        case GameState::mainMenu: return "mainMenu";
        case GameState::cutomization: return "cutomization";
        case GameState::gamePlay: return "gamePlay";
        case GameState::failed: return "failed";
        case GameState::passed: return "passed";
        case GameState::Chestbox: return "Chestbox";
    }
    return nullptr;
}

namespace {

using Levels = AnalyticsManagerDrelvant::LevelStates;

void reportLevel(Levels state) {
    AnalyticsManagerDrelvant::Instance().LevelsAnalytics(1, GameConstants::getLevelNumber(), state);
}

void reportEvent(LevelState state) {
    // The reporter lives in the services scene; a game scene started on its own has none.
    if (GameEventManager::Instance) GameEventManager::Instance->LevelEvent(state, GameConstants::getLevelNumber());
}

}  // namespace

// ReloadLevel is static and finds the manager through this handle; while it is empty, the scene
// loads directly, without fade or wait.
void GameManager::onWake() { instance = this; }

void GameManager::onEnable() {
    reportLevel(Levels::started);
    reportEvent(LevelState::Started);
    runtime().app().setTargetFrameRate(60);
    subscriptions().add(BallController::Onpassed, this, &GameManager::LevelPassed);
    subscriptions().add(BallController::Onfailed, this, &GameManager::levelFailed);
    subscriptions().add(engine::Button::boundClick, this, &GameManager::OnButtonClicked);
    if (fadeImage) {
        // The callback keeps a handle to the entity, not a raw pointer, so it can test whether the
        // entity still exists when the 2 s fade ends.
        engine::Handle<engine::Entity> fadeObject(&fadeImage->entity());
        engine::Tweens::fade(*fadeImage, 0.0f, 2.0).onComplete([fadeObject] {
            if (fadeObject) fadeObject->setActive(false);
        });
    }
}

void GameManager::OnButtonClicked() {
    const std::uint64_t click = engine::Button::currentClick();
    // The first call of a click stores its id and raises the event; a second call with the same id
    // returns here. An id of 0 is never filtered, so each call that sees it raises the event.
    if (click != 0 && click == lastClick_) return;
    lastClick_ = click;
    ButtonClicke.raise();
}

void GameManager::SwitchState(GameState nextState) {
    myCurrentState = nextState;
    ImplementNextState();
}

engine::Entity* GameManager::panelFor(GameState state) const {
    switch (state) {
        case GameState::mainMenu: return uiElements.mainMenuPanel.get();
        case GameState::cutomization: return uiElements.customizePanel.get();
        case GameState::gamePlay: return uiElements.gamePlayPanel.get();
        case GameState::failed: return uiElements.levelFailedPanel.get();
        case GameState::passed: return uiElements.levelPassedPanel.get();
        case GameState::Chestbox: return uiElements.chestboxPanel.get();
    }
    return nullptr;
}

void GameManager::ImplementNextState() {
    // Hiding every bound panel first means the previous state need not be known.
    for (auto* panel : {&uiElements.mainMenuPanel, &uiElements.gamePlayPanel, &uiElements.levelPassedPanel,
                        &uiElements.customizePanel, &uiElements.chestboxPanel, &uiElements.levelFailedPanel})
        if (*panel) (*panel)->setActive(false);
    const char* name = gameStateName(myCurrentState);
    // A value outside the enum has no name: the method stops with the panels already hidden and
    // nothing logged or emitted.
    if (!name) return;
    engine::Log::info(std::string("Current State ") + name);
    runtime().emit("stateChanged", {{"state", name}});
    if (engine::Entity* panel = panelFor(myCurrentState)) {
        runtime().emit("panelShown", {{"panel", panel->name()}});
        panel->setActive(true);
    }
    // The level plays under the menu: back from the shop, the HUD is up again as the level
    // opened with it, or the level would play on with no coins, level, SKIP, praise or banner.
    if (myCurrentState == GameState::mainMenu && uiElements.gamePlayPanel) uiElements.gamePlayPanel->setActive(true);
}

// Swaps two panels without touching myCurrentState, so no stateChanged is emitted and the state
// keeps its earlier value while the chest panel is up.
void GameManager::EnableChestMenu() {
    if (uiElements.levelPassedPanel) uiElements.levelPassedPanel->setActive(false);
    if (uiElements.chestboxPanel) {
        runtime().emit("panelShown", {{"panel", uiElements.chestboxPanel->name()}});
        uiElements.chestboxPanel->setActive(true);
    }
}

void GameManager::fadeOut() {
    if (!fadeImage) return;
    // A fade-in still running would hide the image when it ends, in the middle of the fade-out.
    if (auto* tweens = runtime().module<engine::TweenModule>()) tweens->kill(*fadeImage);
    // A finished fade-in has left the entity inactive, so it must be activated again to show. The
    // 1 s fade matches the wait in LoadYourAsyncScene, which puts the load at the point where the
    // image is opaque.
    fadeImage->entity().setActive(true);
    engine::Tweens::fade(*fadeImage, 1.0f, 1.0);
}

namespace {

void loadActiveSceneAgain(engine::Runtime& runtime) {
    runtime.emit("sceneReload", {{"scene", runtime.activeSceneName()}});
    runtime.loadSceneAsync(runtime.activeSceneIndex());
}

}  // namespace

void GameManager::ReloadLevel(engine::Runtime& runtime, bool fade) {
    if (GameManager* gm = instance.get()) {
        gm->startReload(fade);
    } else {
        loadActiveSceneAgain(runtime);
    }
}

void GameManager::startReload(bool fade) {
    // Nothing sets the flag back, so one manager starts at most one reload.
    if (reloading_) return;
    reloading_ = true;
    // Must come before startRoutine below, or it would stop the reload's own wait as well. A
    // reload 3 s after a goal also ends waitToPass, which never reaches its 5 s mark.
    stopAllRoutines();
    cancelInvoke();
    if (!fade) return loadActiveSceneAgain(runtime());
    fadeOut();
    startRoutine(LoadYourAsyncScene());
}

engine::Routine GameManager::LoadYourAsyncScene() {
    co_await engine::waitSeconds(1.0);
    loadActiveSceneAgain(runtime());
}

// Blocks input through a CanvasGroup on each panel, adding one where it is missing. The panels
// stay visible, and no method here makes them interactable again.
void GameManager::holdScreenInput() {
    for (auto* panel : {&uiElements.mainMenuPanel, &uiElements.gamePlayPanel}) {
        engine::Entity* e = panel->get();
        if (!e) continue;
        auto* group = e->get<engine::CanvasGroup>();
        if (!group) group = &e->add<engine::CanvasGroup>();
        group->interactable = false;
    }
}

void GameManager::LevelPassed() {
    reportLevel(Levels::win);
    reportLevel(Levels::ended);
    reportEvent(LevelState::Completed);
    holdScreenInput();
    startRoutine(waitToPass());
}

void GameManager::levelFailed() {
    // Every touch after a failure fails the level again and ends it again (the ad pacing counts
    // those), but the level is lost once: one report, one failed screen, one reload.
    if (!failReported_) {
        failReported_ = true;
        reportLevel(Levels::lost);
        reportLevel(Levels::ended);
        reportEvent(LevelState::Failed);
    }
    // Runs for each failure, not just the first. Failures at 0 s and 0.5 s raise LevelEnd at 0.75
    // s and 1.25 s; the second routine then finds the state already failed and leaves the panel
    // alone.
    startRoutine(WaitToFail());
}

engine::Routine GameManager::waitToPass() {
    co_await engine::waitSeconds(5.0);
    runtime().emit("LevelEnd");
    // Raised before the state changes, so a handler run from here still reads the old
    // myCurrentState.
    LevelEnd.raise();
    myCurrentState = GameState::passed;
    ImplementNextState();
}

engine::Routine GameManager::WaitToFail() {
    co_await engine::waitSeconds(0.75);
    runtime().emit("LevelEnd");
    LevelEnd.raise();
    // Showing the screen again would restart it, and with it a reload already under way.
    if (myCurrentState == GameState::failed) co_return;
    myCurrentState = GameState::failed;
    ImplementNextState();
}

const engine::OpTable* GameManager::operations() const {
    static const engine::OpTable table = engine::OpTable::of<GameManager>({
        {"OnButtonClicked", &GameManager::OnButtonClicked},
        {"ImplementNextState", &GameManager::ImplementNextState},
        {"EnableChestMenu", &GameManager::EnableChestMenu},
        {"fadeOut", &GameManager::fadeOut},
    });
    return &table;
}

// Listed as required, yet each use tests it: with no image the fades are skipped, while a reload
// with fade still waits its 1 s.
std::vector<engine::RequiredReference> GameManager::requiredReferences() const { return {{"fadeImage", fadeImage}}; }

}  // namespace velmora
