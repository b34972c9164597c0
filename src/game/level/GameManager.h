#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/RequiredReference.h"
#include "engine/ui/Image.h"
#include "game/level/GameState.h"
#include "game/level/UiElements.h"

namespace velmora {

// Turns the ball's outcome into the end of a level: reports the start and the result, waits,
// announces LevelEnd and shows the passed or failed panel. Owns the scene's screen states, the
// full-screen fade and the one reload that ends every level.
class GameManager : public engine::Component {
  public:
    static engine::Handle<GameManager> instance;
    static engine::Event<> ButtonClicke;
    static engine::Event<> LevelEnd;

    GameState myCurrentState = GameState::mainMenu;
    UiElements uiElements;
    engine::Handle<engine::Image> fadeImage;

    void OnButtonClicked();
    void SwitchState(GameState nextState);
    void ImplementNextState();
    void EnableChestMenu();
    void fadeOut();
    // The one way the screens leave a level: fade out, wait 1 s of game time, load the game scene
    // again. Only the first request of a level counts, and it cancels the level's pending ends
    // (a later failure's wait), so nothing is announced or shown under the fade. With no state
    // driver the scene loads at once.
    static void ReloadLevel(engine::Runtime& runtime);
    bool reloading() const { return reloading_; }

    std::vector<engine::RequiredReference> requiredReferences() const override;

    void onWake() override;
    void onEnable() override;
    const engine::OpTable* operations() const override;

  private:
    void LevelPassed();
    void levelFailed();
    engine::Routine waitToPass();
    engine::Routine WaitToFail();
    void startReload();
    engine::Routine LoadYourAsyncScene();
    engine::Entity* panelFor(GameState state) const;

    bool failReported_ = false;
    bool reloading_ = false;
};

}  // namespace velmora
