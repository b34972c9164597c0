#pragma once
#include <cstdint>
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

    // The click sound: once per button click, however many of the click's handlers ask for it
    // (every bound button asks first, and some screens ask again in their own handlers).
    void OnButtonClicked();
    void SwitchState(GameState nextState);
    void ImplementNextState();
    void EnableChestMenu();
    void fadeOut();
    // The one way the screens leave a level: fade out, wait 1 s of game time, load the game scene
    // again (or, without the fade, load it at once). Only the first request of a level counts,
    // and it cancels the level's pending ends (a later failure's wait), so nothing is announced
    // or shown under the fade. With no state driver the scene loads at once.
    static void ReloadLevel(engine::Runtime& runtime, bool fade = true);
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
    void startReload(bool fade);
    void loadAgain();
    // From a goal until the level-complete screen is up, the menu and the HUD take no input: a
    // tap there would skip the level and its reward, or open a screen over the celebration.
    void holdScreenInput();
    engine::Routine LoadYourAsyncScene();
    engine::Entity* panelFor(GameState state) const;

    std::uint64_t lastClick_ = 0;
    bool failReported_ = false;
    bool reloading_ = false;
};

}  // namespace velmora
