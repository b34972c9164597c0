/*
 * Declares a component and a set of process-wide events through which a granted ad reaches the
 * screen that asked for it. The events are static members, so a screen can subscribe while no
 * component is alive, and a listener is not tied to the life of this component. eventForSlot turns
 * a slot number into a pointer to one of these events, and rewardEvents hands out the whole set
 * for code that treats them alike. The component itself adds the handlers for a granted reward,
 * for a missing video and for a review request.
 */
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
    // Slots run from 0 to 39. There is one slot more than there are events, because slots 10 and
    // 16 share one. A new slot has to be known here, in eventForSlot and, when it brings its own
    // event, in rewardEvents, or the three disagree.
    static constexpr int kSlotCount = 40;
    // The name the scenes register the rate dialog's template under.
    static inline const std::string kRateDialogTemplate = "NativeAndroidRateDialogMenuQuorrin";

    // A handle that can be empty, so test it before use. Only the members that are not static need
    // it; the events and eventForSlot work without it.
    static inline engine::Handle<PluginCallBackManager> instance;

    // Each reward event's callback type; all of them are events without arguments.
    using fireRewardAdComplete = engine::Event<>;
    using Score2xRewardAdComplete = engine::Event<>;
    using SkipLevelRewardAdComplete = engine::Event<>;
    using ContinueRewardAdComplete = engine::Event<>;
    using ConstumeRewardAdComplete = engine::Event<>;
    using SkipLevelRewardAdCompleteInGameplay = engine::Event<>;
    using FireballRewardAdComplete = engine::Event<>;
    using CustomizationUnlockRewardAdComplete = engine::Event<>;
    using ChestBoxKeys3xRewardAdComplete = engine::Event<>;
    using RewardKickRewardAdComplete = engine::Event<>;
    using RewardNotEnoughCoins = engine::Event<>;
    using FortuneWheelRewardAdComplete = engine::Event<>;
    using CoinsRewardAdComplete = engine::Event<>;
    using DiamondsRewardAdComplete = engine::Event<>;
    using CoinsRewardAdComplete2 = engine::Event<>;
    using DiamondsRewardAdComplete2 = engine::Event<>;
    using RewardNotEnoughDiamonds = engine::Event<>;
    using InGameFootballRewardAdComplete = engine::Event<>;
    using KitRewardAdComplete = engine::Event<>;
    using WorldCupUnLockRewordComplete = engine::Event<>;
    using WorldCupRematchRewordComplete = engine::Event<>;
    using MultiplayerUnLockRewordComplete = engine::Event<>;
    using OfflineEarningClaim2x = engine::Event<>;
    using CoinRewardClaim2x = engine::Event<>;
    using NewUserReward = engine::Event<>;
    using PointerValueTracker = engine::Event<>;
    using ChampionsLeagueUnLockRewordComplete = engine::Event<>;
    using WomensLeagueUnLockRewordComplete = engine::Event<>;
    using GiveFreeCoinsInCusotmizationReward = engine::Event<>;
    using FreeCurrencyOffers = engine::Event<>;
    using FillBarrReward = engine::Event<>;
    using DailyRewardManager = engine::Event<>;
    using DiamondsRewardShopAdComplete = engine::Event<>;
    using FreeCurrencyCoinsOffers1 = engine::Event<>;
    using FreeCurrencyEnergyOffers1 = engine::Event<>;
    using FlyingFreeReward = engine::Event<>;
    using InGameGift = engine::Event<>;
    using KitRewardAdComplete2 = engine::Event<>;
    using KitRewardAdComplete3 = engine::Event<>;

    // The reward events; slots 10 and 16 both select RewardNotEnoughCoins_.
    static inline fireRewardAdComplete fireRewardAdComplete_;
    // The aliases in this list all name the same type, engine::Event<>. That lets eventForSlot
    // return any of these events through one pointer type, but it also means the compiler accepts
    // one event in place of another. An alias that gained an argument would no longer fit that
    // pointer.
    static inline Score2xRewardAdComplete Score2xRewardAdComplete_;
    static inline SkipLevelRewardAdComplete SkipLevelRewardAdComplete_;
    static inline ContinueRewardAdComplete ContinueRewardAdComplete_;
    // The member is spelled Costume and its alias Constume; subscribers use the member's spelling.
    static inline ConstumeRewardAdComplete CostumeRewardAdComplete_;
    static inline SkipLevelRewardAdCompleteInGameplay SkipLevelRewardAdCompleteInGameplay_;
    static inline FireballRewardAdComplete FireballRewardAdComplete_;
    static inline CustomizationUnlockRewardAdComplete CustomizationUnlockRewardAdComplete_;
    static inline ChestBoxKeys3xRewardAdComplete ChestBoxKeys3xRewardAdComplete_;
    static inline RewardKickRewardAdComplete RewardKickRewardAdComplete_;
    static inline RewardNotEnoughCoins RewardNotEnoughCoins_;
    static inline FortuneWheelRewardAdComplete FortuneWheelRewardAdComplete_;
    static inline CoinsRewardAdComplete CoinsRewardAdComplete_;
    static inline DiamondsRewardAdComplete DiamondsRewardAdComplete_;
    static inline CoinsRewardAdComplete2 CoinsRewardAdComplete2_;
    static inline DiamondsRewardAdComplete2 DiamondsRewardAdComplete2_;
    static inline RewardNotEnoughDiamonds RewardNotEnoughDiamonds_;
    static inline InGameFootballRewardAdComplete InGameFootballRewardAdComplete_;
    static inline KitRewardAdComplete KitRewardAdComplete_;
    static inline WorldCupUnLockRewordComplete worldCupUnlockRewordComplete_;
    static inline WorldCupRematchRewordComplete WorldCupRematchRewordComplete_;
    static inline MultiplayerUnLockRewordComplete multiplayerUnlockRewordComplete_;
    static inline OfflineEarningClaim2x OfflineEarningClaim2x_;
    static inline CoinRewardClaim2x CoinRewardClaim2x_;
    static inline NewUserReward NewUserReward_;
    // Here the member and its alias have unrelated names, so search for MultiplierReward_ when
    // looking for its listeners.
    static inline PointerValueTracker MultiplierReward_;
    static inline ChampionsLeagueUnLockRewordComplete ChampionsLeagueUnlockRewordComplete_;
    static inline WomensLeagueUnLockRewordComplete WomensLeagueUnlockRewordComplete_;
    static inline GiveFreeCoinsInCusotmizationReward GiveFreeCoinsInCusotmizationReward_;
    // The third event of the CoinsRewardAdComplete family, although its alias is
    // FreeCurrencyOffers. It is separate from FreeCurrencyCoinsOffers1_ below, and a listener on
    // one hears nothing from the other.
    static inline FreeCurrencyOffers CoinsRewardAdComplete3_;
    static inline FillBarrReward fillBarReward_;
    // DailyRewardManager is only an event alias in this class, not a component.
    static inline DailyRewardManager ClaimDailyReward_;
    static inline DiamondsRewardShopAdComplete DiamondsRewardShopAdComplete_;
    static inline FreeCurrencyCoinsOffers1 FreeCurrencyCoinsOffers1_;
    static inline FreeCurrencyEnergyOffers1 FreeCurrencyEnergyOffers1_;
    static inline FlyingFreeReward FlyingFreeReward_;
    static inline InGameGift InGameGift_;
    static inline KitRewardAdComplete2 KitRewardAdComplete2_;
    static inline KitRewardAdComplete3 KitRewardAdComplete3_;

    // The event a slot selects; nullptr outside 0..39.
    static engine::Event<>* eventForSlot(int slot);
    // Every distinct reward event once (39 of them).
    static std::vector<engine::Event<>*> rewardEvents();

    // Each component instance has its own copy of these seven texts, at indexes 0 to 6. Indexes 0
    // to 3 are general invitations, while 4 to 6 each announce one particular reward, so
    // reordering the list changes what a choice by index tells the player.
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

    // A slot of -1 lies outside 0..39, so eventForSlot gives nullptr for it: a reward that arrives
    // while no screen has stored a slot has no event to raise. The pointer must be tested before
    // it is used.
    void GaveReward();
    void NoRewardedVideo();
    // PluginCallbacksTest answers the same review request when it is present. It first tries
    // NativeAndroidRateDialogListener::open() and instantiates kRateDialogTemplate only when that
    // returns false, so both paths have to agree on that template name.
    void promptReviewDialog();
    void LoadScene();

    const engine::OpTable* operations() const override;

    // Every listener off the reward events (in-process tests).
    static void resetProcessState();
};
