#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// The reward callback hub of the plugin scene. Turns the ad controller's one "reward granted"
// into the reward event of the slot a screen stored in GameConstants::RewardAdIndex before it
// asked for the video; the slot belongs to the screen, which sets it back to -1 once it has paid.
// It also opens the rate dialog when the ad controller asks for a review.
class PluginCallBackManager : public engine::Component {
  public:
    static constexpr int kSlotCount = 40;
    // The name the scenes register the rate dialog's template under.
    static inline const std::string kRateDialogTemplate = "NativeAndroidRateDialogMenuQuorrin";

    static inline engine::Handle<PluginCallBackManager> instance;

    // The reward events; slots 10 and 16 both select RewardNotEnoughCoins_.
    static inline engine::Event<> fireRewardAdComplete_;
    static inline engine::Event<> Score2xRewardAdComplete_;
    static inline engine::Event<> SkipLevelRewardAdComplete_;
    static inline engine::Event<> ContinueRewardAdComplete_;
    static inline engine::Event<> CostumeRewardAdComplete_;
    static inline engine::Event<> SkipLevelRewardAdCompleteInGameplay_;
    static inline engine::Event<> FireballRewardAdComplete_;
    static inline engine::Event<> CustomizationUnlockRewardAdComplete_;
    static inline engine::Event<> ChestBoxKeys3xRewardAdComplete_;
    static inline engine::Event<> RewardKickRewardAdComplete_;
    static inline engine::Event<> RewardNotEnoughCoins_;
    static inline engine::Event<> FortuneWheelRewardAdComplete_;
    static inline engine::Event<> CoinsRewardAdComplete_;
    static inline engine::Event<> DiamondsRewardAdComplete_;
    static inline engine::Event<> CoinsRewardAdComplete2_;
    static inline engine::Event<> DiamondsRewardAdComplete2_;
    static inline engine::Event<> RewardNotEnoughDiamonds_;
    static inline engine::Event<> InGameFootballRewardAdComplete_;
    static inline engine::Event<> KitRewardAdComplete_;
    static inline engine::Event<> worldCupUnlockRewordComplete_;
    static inline engine::Event<> WorldCupRematchRewordComplete_;
    static inline engine::Event<> multiplayerUnlockRewordComplete_;
    static inline engine::Event<> OfflineEarningClaim2x_;
    static inline engine::Event<> CoinRewardClaim2x_;
    static inline engine::Event<> NewUserReward_;
    static inline engine::Event<> MultiplierReward_;
    static inline engine::Event<> ChampionsLeagueUnlockRewordComplete_;
    static inline engine::Event<> WomensLeagueUnlockRewordComplete_;
    static inline engine::Event<> GiveFreeCoinsInCusotmizationReward_;
    static inline engine::Event<> CoinsRewardAdComplete3_;
    static inline engine::Event<> fillBarReward_;
    static inline engine::Event<> ClaimDailyReward_;
    static inline engine::Event<> DiamondsRewardShopAdComplete_;
    static inline engine::Event<> FreeCurrencyCoinsOffers1_;
    static inline engine::Event<> FreeCurrencyEnergyOffers1_;
    static inline engine::Event<> FlyingFreeReward_;
    static inline engine::Event<> InGameGift_;
    static inline engine::Event<> KitRewardAdComplete2_;
    static inline engine::Event<> KitRewardAdComplete3_;

    // The event a slot selects; nullptr outside 0..39.
    static engine::Event<>* eventForSlot(int slot);
    // Every distinct reward event once (39 of them).
    static std::vector<engine::Event<>*> rewardEvents();

    std::vector<std::string> NotificationTexts = {
        "Play the New Multiplayer and show the World you are the best!",
        "Harder Than you think!",
        "Can you bend it to the top corner?",
        "Be the best Scorer!",
        "Your Reward Kick is Ready, Claim now!",
        "Spin Wheel is Ready, Spin and Win now!",
        "A Energy Bottle received! Continue your Career.",
    };

    void onWake() override;
    void onEnable() override;

    void GaveReward();
    void NoRewardedVideo();
    void promptReviewDialog();
    void LoadScene();

    const engine::OpTable* operations() const override;

    // Every listener off the reward events (in-process tests).
    static void resetProcessState();
};
