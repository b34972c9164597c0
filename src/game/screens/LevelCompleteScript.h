#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/platform/SettingsWriteGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/AdRewardType.h"
#include "game/data/LevelCompleteSprites.h"
#include "game/screens/CustomizationData.h"
#include "store/ICustomizationSavedData.h"

namespace velmora {

// The level-complete screen, on the level-passed panel: the state driver shows the panel after a
// goal and that is the screen's start. It advances the stored level, shows the level's coins, one
// random extra offer (or the chest room at three keys), and pays out with coins flying to the
// counter before the next level loads.
//
// The screen is built afresh with every level, so its fields start over each level; it starts
// once however often its panel is shown again, and only one way off it is ever taken.
class LevelCompleteScript : public engine::Component {
  public:
    using AdRewardType = velmora::AdRewardType;

    static constexpr int kLevelCoins = 150;  // paid on top of the coins picked up in the level
    static constexpr int kBonusCoins = 60;   // the bonus offer's extra
    static constexpr int kFlyingCoins = 10;
    static constexpr double kCountStart = 0.5;     // seconds from a collection to the first coin's flight
    static constexpr double kRewardCount = 1.5;    // from then to the collection's end
    static constexpr int kLastStraightReload = 4;  // advanced level numbers up to this reload at once
    static constexpr int kChestKeys = 3;
    // The gift-ball progress: a quarter per won level; the search for its ball starts here.
    static constexpr int kFirstGiftFootball = 8;
    static constexpr float kGiftStep = 0.25f;
    static constexpr double kGiftFill = 2.0;       // seconds the bar takes to fill to its new value
    static constexpr double kGiftNextDelay = 3.0;  // from a filled bar that is not full to the reload
    // AdIndex while the gift bar's own video is asked for: a grant fills the bar at once.
    static constexpr int kGiftFillChoice = 3;

    // Raised once when the screen starts; the goal replay plays behind it from then on.
    static engine::Event<> OnLevelCompletePanel;
    // Raised when the first coin of a collection takes off; the coin sound plays on it.
    static engine::Event<> addCoins;

    engine::Handle<engine::Text> rewardcoinTxt;        // the reward the coins fly from
    engine::Handle<engine::Text> coinsTxt;             // the coin balance
    engine::Handle<engine::Text> constantcoinsTxt;     // the level's reward as a figure
    engine::Prefab coin;                               // one flying coin, a UI element
    engine::Handle<engine::RectTransform> coinsTrans;  // where the coins land, on the counter
    std::shared_ptr<const LevelCompleteSprites> sprites;
    engine::Handle<engine::Entity> levelpassTxt;  // the header: an image carrying its caption as a child
    engine::Handle<engine::Text> headerCaption;
    engine::Handle<engine::Entity> reward;  // the reward display, hidden when a collection ends
    engine::Handle<engine::Entity> nextBtn;
    engine::Handle<engine::Entity> ChestBoxButton;
    engine::Handle<engine::Entity> Coins;       // the coin-reward group
    engine::Handle<engine::Entity> keysReward;  // the three keys, shown in the coins' place with the chest button
    engine::Handle<engine::Entity> noadAvailabel;
    // The AdRewardType of the rewarded video asked for and not yet answered; -1 for none.
    int AdIndex = -1;
    std::vector<engine::Handle<engine::Entity>> levelEndButtons;  // the offers, one shown at a time

    // The gift-ball progress view: giftView holds the bar, its figure, the ball and its buttons.
    engine::Handle<engine::Entity> giftView;
    engine::Handle<engine::Image> fillRewardImage;  // the bar, filled 0..1
    engine::Handle<engine::Text> renderFillAmount;  // the progress in percent
    engine::Handle<engine::Image> foolballrendere;  // the gift ball's picture
    engine::Handle<engine::Entity> fillBtn;
    engine::Handle<engine::Entity> noThanksBtn;
    engine::Handle<engine::Entity> equipBtn;
    std::shared_ptr<const CustomizationData> customizationData;
    engine::Prefab confity;                     // the confetti of a full bar, before the camera
    engine::Handle<engine::Entity> cameraTans;  // the main camera, taken when the screen starts
    std::unique_ptr<ICustomizationSavedData> playerData;
    int currentIndex = -1;  // the football the progress works towards

    void ContinueButton();
    void RewardRequests(int rewardType);
    void GiveBonusCoins();
    void NextBtn();
    void PlayAgainButton();
    void EnableChestBoxPanel();
    void GiveReward();
    void NoadAvailable();
    void EnableNextBtn();
    void SetCurrentRewardSprite();
    void fillRendereringImage(float toBeFilled, float fillammount);
    void EquipBtn();
    void NoThanksBtn();
    void FillRewardBtn();
    // Credits rewardCoins at once, shows the new balance and flies the coins; action (if any)
    // runs when the collection ends, 2 s later.
    void CoinCollection(int rewardCoins, std::function<void()> action);
    // A credit made elsewhere on the screen (the multiplier's video): the balance shows the
    // store's at once and coins fly to it.
    void showCredit(int rewardCoins);
    void showBalance();

    // C + 150, with C the coins picked up in this level.
    static int levelReward();

    void onEnable() override;
    const engine::OpTable* operations() const override;
    std::vector<engine::RequiredReference> requiredReferences() const override;

  private:
    void start();
    void RewardCancelled();
    // True for the first way off the screen; every button that leaves it stops reacting then.
    bool beginPath();
    bool leaving() const;
    void playAgain();
    void showOneOffer();
    void setFigure(engine::Handle<engine::Text>& text, long long value);
    void flyCoins(int rewardCoins);

    void giftFilled(float target);
    void fillGiftNow();
    // The gift bar's next step: the football it works towards (-1 for none) and the progress from
    // and to. Worked out, and stored in the coins' write group, when continue credits the coins,
    // so a crash never keeps the coins without the step; the bar then only shows it.
    struct GiftStep {
        bool planned = false;
        bool stored = false;
        int target = -1;
        float from = 0.0f, to = 0.0f;
    };
    void planGiftStep();
    void storeGiftStep(engine::SettingsWriteGroup& move);
    GiftStep giftStep_;

    bool started_ = false;
    bool pathTaken_ = false;
    bool giftOpened_ = false;
    bool giftUnlocked_ = false;
    bool reloadAsked_ = false;
    int fillRun_ = 0;  // counts fills: only the latest one's end counts
};

}  // namespace velmora
