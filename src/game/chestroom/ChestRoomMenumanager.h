#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace velmora {

// The chest room: a row of closed chests and the keys the player brought. Each chest pressed
// spends a key and pays 50 to 200 coins; when the keys are spent a continue button shows after
// 1 s and, once per visit (never on the very first), a rewarded video offers three more keys.
// Whenever no chest can be opened any more, the continue button is the way out.
class ChestRoomMenumanager : public engine::Component {
  public:
    static constexpr int kTripleKeys = 3;
    static constexpr int kRewardSlot = 8;  // the reward slot of the triple-keys video
    static constexpr double kContinueDelay = 1.0;
    static inline const std::string kOpenClip = "ChestBoxAnim";
    static inline const std::string kIdleClip = "ChestBoxAnim2";
    static inline const std::string kCallClip = "ChestBoxAnim3";  // scaling up and down: open me

    engine::Handle<engine::Entity> ContinueButton;  // leaving is bound in the scene
    engine::Handle<engine::Entity> Keys3xButton;
    std::vector<engine::Handle<engine::Entity>> KeysArray;  // icon i stands for the (i + 1)-th key
    std::vector<engine::Handle<engine::Entity>> BoxArray;   // chest b's button calls OnClickChestBox(b)
    // Under each chest: child 0 the prize picture, child 1 the amount, child 2 an item picture.
    std::vector<engine::Handle<engine::Entity>> RewardUnderBoxArray;
    engine::Handle<engine::Image> BestRewardImage;
    std::string CoinSprite = "coin";
    std::int32_t keysCollected = 0;
    std::int32_t PressedBoxNumber = 0;
    std::int32_t CoinsAmountReward = 0;
    bool Key3XButtonPressed = false;  // the triple-keys offer is used up for this visit

    void OnClickChestBox(int boxNumber);
    void OnClick3xKeysButton();
    void give3xKeysReward();
    void OnClickContinueButton();
    void EnableDisableContinueButton(bool Value);
    void EnableDisbaleKeys3xButton(bool Value);
    void EnableAllChestBoxes();
    void UpdateCollectedKeys();
    void disableKeys();
    void DisableChestBox();
    void EnableRewardImage();
    void BoxIdleAnimationPlay();
    void BoxScaleUpDownAnimationPlay();
    void ShowUnlockedRewardAfterChestPress();

    // Chests still closed and pressable.
    int closedChests() const;

    void onEnable() override;
    void onDisable() override;
    const engine::OpTable* operations() const override;
    std::vector<engine::RequiredReference> requiredReferences() const override;

  private:
    engine::Routine showContinueLater();
    void openPressedChest();
    void playOnClosedChests(const std::string& clip);
    // After a chest: the room either still has a chest and a key for it, or shows its way out.
    void settle(bool offerMoreKeys);
    void videoFailed();

    engine::RoutineId continueRoutine_ = 0;
};

}  // namespace velmora
