#pragma once
#include <string>

#include "store/GenericSingletonClass.h"

// Turns game moments into named events of the analytics service: level progress and one-off
// transitions such as a reward button being pressed, each with one text parameter. Nothing is
// sent while the analytics hub is not ready. Events with a flag key go out once per install: the
// flag is written before the send, so a send that fails is not repeated later either. A failing
// send is logged and never reaches the caller (the level state driver calls from inside the
// ball's physics callbacks).
class AnalyticsManagerDrelvant : public GenericSingletonClass<AnalyticsManagerDrelvant> {
  public:
    enum class LevelStates { started, ended, win, lost, restarted };
    enum class Event_State { Menu_Events, Gameplay_Events, Shop_Event };
    enum class Event_triggers {
        Play_Classic_Clicked,
        Play_Tournament_Clicked,
        Trophy_Clicked,
        Profile_Clicked,
        Football_Panel_Clicked,
        Achivements_Panel_Clicked,
        Magnet_Free_Clicked,
        Magnet_Reward_Clicked,
        Magnet_Reward_Complete,
        Strength_Reward_Clicked,
        Strength_Reward_Complete,
        Free_Strength_Reward_Complete,
        Flying_Reward_Clicked,
        Flying_Reward_Complete,
        Not_Enough_Coins,
        Skip_Level_Clicked,
        Skip_Level_Complete,
        Reward_Coins_Pack1_Clicked,
        Reward_Coins_Pack1_Complete,
        Reward_Coins_Pack2_Clicked,
        Reward_Coins_Pack2_Complete,
        Revive_Reward_Clicked,
        Revive_Reward_Complete,
        GetCoins_Reward_Clicked,
        GetCoins_Reward_Complete,
        Failed_Menu_Skip_Level_Clicked,
        Failed_Menu_Skip_Level_Complete,
        CoinsMultiplier_Reward_Clicked,
        CoinsMultiplier_Reward_Complete,
        Fortune_Wheel_Shown,
        Fortune_Wheel_Spin,
        Fortune_Wheel_Reward_Clicked,
        Fortune_Wheel_Reward_Complete,
        Fortune_Wheel_Reward_Close,
        Get_More_Coins_Cutomization,
        Combo_Reward_Clicked,
        Combo_Reward_Completed,
    };
    enum class GiftBox {
        UnlockGiftBox_InGameplay_Free_Hit,
        UnlockGiftBox_InGameplay_RW_Hit,
        UnlockGiftBox_InGameplay_RW_Show,
        UnlockGiftBox_InGameplay_RW_Claim,
        UnlockGiftBox_InGameplay_No_Thanks,
    };
    enum class NewUserBonusState { shown, adrewardgiven, freerewardgiven, closed };
    enum class DailyReward {
        shown,
        claimed,
        freerewardgiven,
        closed,
        rewardClaimNow_Clicked,
        rewardClaimNow_Complete,
        reset
    };
    enum class AchivementState { readyToClaim, claim };
    enum class AchivementType { Start_Return, Goals, GoalsPerfact, PlayerTackle, ZoneComplete };
    enum class OfflineEarnings { shown, claimed, freerewardgiven, closed, clicked };
    enum class PointerValue { shown, claimed, freerewardgiven, closed, clicked };
    enum class DoubleUpCoins { shown, claimed, closed, clicked };
    enum class Skill_State { Accuracy, Power, Curve };
    enum class ChestBoxState { Shown, Reward_Clicked, Reward_Complete, No_Thanks };
    enum class _rewardUnlockMenu_LevelEnd { Shown, No_Thanks, Reward_Clicked, Reward_Complete };
    enum class Customization_Type { football };
    enum class Unlock_Type { By_Coins, By_Ads };
    enum class levelState { LEVEL_STARTED, LEVEL_ENDED, HIGH_LEVEL_STARTED, HIGH_LEVEL_ENDED, OTHER_MODES };

    static const char* name(LevelStates state);
    static const char* name(Event_State state);
    static const char* name(Event_triggers trigger);

    // --- with callers ---
    void LevelsAnalytics(int episodeno, int levelno, LevelStates lvlstate);
    void Event_Transitions(Event_triggers trigger, Event_State state);

    // --- implemented, for screens that report them ---
    void GiftBoxReward(GiftBox state);
    void NewUserBonus(NewUserBonusState state);
    void DailyRewarMenu(DailyReward state);
    void AchivementMenu(AchivementType type, AchivementState state, int num);
    void OfflineEarningsMenu(OfflineEarnings state);
    void PointerValueRewardMenu(PointerValue state);
    void DoubleUpCoinsMenu(DoubleUpCoins state);
    void Player_Skills_Analytics(Skill_State state, int xp_limt);
    void ChestBoxReward(ChestBoxState state);
    void RewardUnlockMenu_LevelEnd(_rewardUnlockMenu_LevelEnd state);
    void Customization_Analytics(Customization_Type type, int Item_Number, Unlock_Type unlock);
    void MultiplayerAnalytics(int multiplayerModeNo, int Countno, LevelStates lvlstate);

    // --- empty: accepted and ignored ---
    void MoreGamesQuit() {}
    void MoreGamesCancel() {}
    void MoreGamesMore() {}
    void PrivacyPolicyConsentYes() {}
    void PrivacyPolicyConsentNo() {}
    void PrivacyPolicyDocumentReading() {}
    void HouseAdsNameEvent(const std::string&) {}
    void HouseAds_SpecificGameEvent_Click(const std::string&, const std::string&) {}
    void currentVersion() {}
    void InternetConnection(bool) {}
    void LevelStatus(levelState, int) {}
    void rateus() {}
    void moregames() {}
    void languageSelect(const std::string&) {}

  private:
    // One event with one text parameter; `flagKey` non-empty makes it once per install, and
    // `logText` non-empty is logged with the value after the send.
    void send(const std::string& event, const std::string& parameter, const std::string& value,
              const std::string& flagKey = {}, const std::string& logText = {});
};
