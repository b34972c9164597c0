#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/RequiredReference.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/LevelCompleteSprites.h"

namespace engine {
class Transform;
}

namespace velmora {

class PlayerController;

// The heads-up display of a level, on the game scene's play panel: the level label and its pips,
// the coin balance, a praise picture that pops up on every reception, the banner that sweeps
// across on a goal, and the skip button. Built afresh with every level.
//
// The level opens under the main menu, whose header has its own level caption and coin balance:
// the HUD stays out of sight and out of reach until that header has slid off the screen.
class GamePlayUiHandler : public engine::Component {
  public:
    static constexpr double kPraiseSeconds = 0.8;
    static constexpr double kBannerInSeconds = 0.5;
    static constexpr double kBannerShakeSeconds = 1.0;
    static constexpr double kBannerOutSeconds = 0.5;
    static constexpr float kBannerEdgeX = 1000.0f;  // where the banner enters and leaves, reference units
    static constexpr double kRevealSeconds = 0.3;   // the fade-in once the menu is out of the way
    // The pips count levels in rounds of six: none lit on a sixth level, then one more each level.
    static constexpr int kPipRound = 6;

    std::vector<engine::Handle<engine::Entity>> levelfillers;  // the lit pips, switched on from the first
    engine::Handle<engine::Text> levelTxt;
    engine::Handle<engine::Text> coinTxt;
    std::vector<HeaderSprite> goalSprites;  // the goal banners
    std::vector<HeaderSprite> goalTexts;    // the praise pictures
    // The one image that shows the praise pictures and the goal banners; hidden between uses.
    engine::Handle<engine::Image> greatJobTxt;
    engine::Handle<engine::Text> greatJobCaption;  // the words on the picture, a child of it
    // Everything above, faded as one; nothing in it takes a touch before it is revealed.
    engine::Handle<engine::Entity> hudGroup;
    // What the HUD waits under: the menu's header. Empty when nothing covers it.
    engine::Handle<engine::RectTransform> coveredBy;

    void ShowGoalTexts();
    void SkipBtn();

    // The level number the label shows for a stored level n: the same one the menu showed.
    static int shownLevel(int storedLevel);
    // How many pips are lit for the level number shown.
    static int litPips(int shownLevel);

    bool revealed() const { return revealed_; }
    bool bannerPlaying() const { return banner_.playing(); }

    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    const engine::OpTable* operations() const override;
    std::vector<engine::RequiredReference> requiredReferences() const override;

  private:
    void OnBallGrabed(PlayerController* receiver, engine::Transform& player);
    void GoalTxtAnimation();
    void showCoins();
    void showPicture(const std::vector<HeaderSprite>& pictures);
    bool covered() const;
    void reveal();

    // The pictures are picked from a stream of their own: a draw from the game's source would
    // shift every later draw of play (the keeper's dives) and the stored inputs would play
    // differently with the HUD than without it.
    engine::Random picks_;
    engine::TweenHandle praise_;
    engine::TweenHandle banner_;
    bool revealed_ = false;
    bool skipped_ = false;
};

}  // namespace velmora
