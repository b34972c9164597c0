#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"

namespace velmora {

// The main-menu overlay over a freshly loaded level: the level number, the coin balance, the
// buttons the player's progress has unlocked, the chest keys held (shown for a moment), and the
// strip of level numbers. The first tap on the kicker (or the play button) slides it away; the
// panel stays up, hearing later taps, until the level's state changes. Sub-panels opened from it
// hold the gameplay input through canTakeInput while they are open.
class MainMenuScript : public engine::Component {
  public:
    // false when a sub-panel opens, true when it closes: the touch input stops and starts, and
    // the camera ends a drag.
    static engine::Event<bool> canTakeInput;

    // Buttons unlock with the stored level number n: settings from 1, customisation from 3,
    // the store from 5.
    static constexpr int kSettingsFrom = 1;
    static constexpr int kCustomizeFrom = 3;
    static constexpr int kStoreFrom = 5;

    engine::Handle<engine::Text> levelno;
    engine::Handle<engine::Text> coinTxt;
    engine::Handle<GameManager> gm;
    engine::Handle<engine::Image> storeBtn;
    engine::Handle<engine::Image> settingBtn;
    engine::Handle<engine::Image> customizeBtn;
    engine::Handle<engine::Image> rewardBtn;
    engine::Handle<engine::Image> bg;
    engine::Handle<engine::Image> header;
    engine::Handle<engine::Image> leftEnvironment;
    engine::Handle<engine::Image> rightEnvironment;
    std::vector<std::string> environmentSprites;  // one per environment in level order, at least 2
    std::vector<engine::Handle<engine::Text>> levelNoTexts;
    std::vector<engine::Handle<engine::Entity>> LevelLockedImages;
    std::vector<engine::Handle<engine::Entity>> completionOverlays;
    std::vector<engine::Handle<engine::Entity>> currentLevelMarks;  // the mark of the level to play next
    engine::Handle<engine::Entity> keysPanel;
    std::vector<engine::Handle<engine::Entity>> Keys;

    void OnTapFunction();
    void PlayBtn();
    void OpenPanel(engine::Entity* panel);
    void ClosePanel(engine::Entity* panel);
    void SetCustomizationState();
    void LevelNoScaleUpdate();

    void onEnable() override;
    void onStart() override;
    const engine::OpTable* operations() const override;
    std::vector<engine::RequiredReference> requiredReferences() const override;

  private:
    void BtnTweening();
    void showCoins();
    void showKeys();
    void raiseCanTakeInput(bool value);

    int levelNumber_ = 0;  // n, read when the menu starts
};

}  // namespace velmora
