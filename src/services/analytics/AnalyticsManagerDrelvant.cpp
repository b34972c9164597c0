/*
 * Turns game happenings into analytics events with one parameter each. The public methods
 * translate their enum arguments into names through the tables below, build the event, parameter
 * and value, and pass them to send, the single place that talks to the SDK. Some also pass a flag
 * key built from the name or number, which limits that event to one sending; the menu reports pass
 * none and go out on each call. Until TavixAnalysisManager is ready, send drops the event without
 * setting its flag.
 */
#include "services/analytics/AnalyticsManagerDrelvant.h"

#include <exception>

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "services/analytics/TavixAnalysisManager.h"
#include "services/common/EnumNames.h"

namespace {

using M = AnalyticsManagerDrelvant;

// In these tables the order of the names must follow the order of the enumerators. Keep each array
// size equal to its number of names as well: with fewer names the code still compiles, but the
// remaining entries are null pointers.
constexpr std::array<const char*, 5> kLevelStates{"started", "ended", "win", "lost", "restarted"};
constexpr std::array<const char*, 3> kEventStates{"Menu_Events", "Gameplay_Events", "Shop_Event"};
// These names are also part of the stored flag keys, "firebase_" plus the name. Renaming one makes
// a new key, so a trigger that was already reported would be sent once more.
constexpr std::array<const char*, 37> kTriggers{"Play_Classic_Clicked",
                                                "Play_Tournament_Clicked",
                                                "Trophy_Clicked",
                                                "Profile_Clicked",
                                                "Football_Panel_Clicked",
                                                "Achivements_Panel_Clicked",
                                                "Magnet_Free_Clicked",
                                                "Magnet_Reward_Clicked",
                                                "Magnet_Reward_Complete",
                                                "Strength_Reward_Clicked",
                                                "Strength_Reward_Complete",
                                                "Free_Strength_Reward_Complete",
                                                "Flying_Reward_Clicked",
                                                "Flying_Reward_Complete",
                                                "Not_Enough_Coins",
                                                "Skip_Level_Clicked",
                                                "Skip_Level_Complete",
                                                "Reward_Coins_Pack1_Clicked",
                                                "Reward_Coins_Pack1_Complete",
                                                "Reward_Coins_Pack2_Clicked",
                                                "Reward_Coins_Pack2_Complete",
                                                "Revive_Reward_Clicked",
                                                "Revive_Reward_Complete",
                                                "GetCoins_Reward_Clicked",
                                                "GetCoins_Reward_Complete",
                                                "Failed_Menu_Skip_Level_Clicked",
                                                "Failed_Menu_Skip_Level_Complete",
                                                "CoinsMultiplier_Reward_Clicked",
                                                "CoinsMultiplier_Reward_Complete",
                                                "Fortune_Wheel_Shown",
                                                "Fortune_Wheel_Spin",
                                                "Fortune_Wheel_Reward_Clicked",
                                                "Fortune_Wheel_Reward_Complete",
                                                "Fortune_Wheel_Reward_Close",
                                                "Get_More_Coins_Cutomization",
                                                "Combo_Reward_Clicked",
                                                "Combo_Reward_Completed"};
constexpr std::array<const char*, 5> kGiftBox{"UnlockGiftBox_InGameplay_Free_Hit", "UnlockGiftBox_InGameplay_RW_Hit",
                                              "UnlockGiftBox_InGameplay_RW_Show", "UnlockGiftBox_InGameplay_RW_Claim",
                                              "UnlockGiftBox_InGameplay_No_Thanks"};
constexpr std::array<const char*, 4> kNewUserBonus{"shown", "adrewardgiven", "freerewardgiven", "closed"};
constexpr std::array<const char*, 7> kDailyReward{
    "shown", "claimed", "freerewardgiven", "closed", "rewardClaimNow_Clicked", "rewardClaimNow_Complete", "reset"};
constexpr std::array<const char*, 2> kAchivementStates{"readyToClaim", "claim"};
constexpr std::array<const char*, 5> kAchivementTypes{"Start_Return", "Goals", "GoalsPerfact", "PlayerTackle",
                                                      "ZoneComplete"};
// Shared by OfflineEarningsMenu and PointerValueRewardMenu, so the enums of both have to keep this
// order.
constexpr std::array<const char*, 5> kMenuStates{"shown", "claimed", "freerewardgiven", "closed", "clicked"};
constexpr std::array<const char*, 4> kDoubleUpCoins{"shown", "claimed", "closed", "clicked"};
constexpr std::array<const char*, 3> kSkills{"Accuracy", "Power", "Curve"};
constexpr std::array<const char*, 4> kChestBox{"Shown", "Reward_Clicked", "Reward_Complete", "No_Thanks"};
// Holds the same four names as kChestBox but in a different order, so the two tables cannot be
// merged or swapped.
constexpr std::array<const char*, 4> kRewardUnlock{"Shown", "No_Thanks", "Reward_Clicked", "Reward_Complete"};
constexpr std::array<const char*, 1> kCustomization{"football"};
// Appended to the item type's name to form the parameter, for example "footballBy_Ads".
constexpr std::array<const char*, 2> kUnlock{"By_Coins", "By_Ads"};

// Event name and flag prefixes of LevelsAnalytics per episode, in LevelStates order; an empty
// prefix sends nothing.
struct Episode {
    // Goes out as the event name; the flags next to it are only local keys in the settings store
    // and are not sent.
    const char* event;
    std::array<const char*, 5> flags;
};
// Indexed by episode number minus one, so episode 1 is "Levels" and episode 3 is "RewardKick". The
// mixed capitals in the prefixes are part of the stored keys, and tidying them would make events
// already reported go out again. A restarted reward kick has the empty prefix, so it is never
// sent.
constexpr std::array<Episode, 3> kEpisodes{{
    {"Levels", {"firebaselvlstart", "firebaselvlend", "firebaselvlwin", "firebaselvllost", "firebaselvlRestart"}},
    {"Missions",
     {"firebaseMissionstart", "firebaseMissionend", "firebaseMissionwin", "firebaseMissionlost",
      "firebaseMissionRestart"}},
    {"RewardKick",
     {"firebaseRewardKickstart", "firebaseRewardKickEnd", "firebaseRewardKickWin", "firebaseRewardKickLost", ""}},
}};

// MultiplayerAnalytics per mode: event and flag prefixes for started, ended, win, lost.
struct Mode {
    const char* event;
    // Four entries against the five level states: "restarted" has no flag here, and
    // MultiplayerAnalytics turns it away before indexing.
    std::array<const char*, 4> flags;
};
// Indexed by mode number minus one. The second mode's prefixes carry a 2, which keeps its flags
// apart from those of the first mode at the same count.
constexpr std::array<Mode, 2> kModes{{
    {"Multiplayer",
     {"firebaseMultiplayerStart", "firebaseMultiplayerEnd", "firebaseMultiplayerWin", "firebaseMultiplayerLost"}},
    {"Multiplayer_Penalty",
     {"firebaseMultiplayer2Start", "firebaseMultiplayer2End", "firebaseMultiplayer2Win", "firebaseMultiplayer2Lost"}},
}};

}  // namespace

// The three overloads give the texts used as parameters and values. Event_Transitions counts on an
// empty text for a trigger without a name.
const char* AnalyticsManagerDrelvant::name(LevelStates state) { return enumName(kLevelStates, state); }
const char* AnalyticsManagerDrelvant::name(Event_State state) { return enumName(kEventStates, state); }
const char* AnalyticsManagerDrelvant::name(Event_triggers trigger) { return enumName(kTriggers, trigger); }

// Sends one event with a single parameter. A non-empty flagKey allows it one attempt for as long
// as the settings store keeps the key; an empty one puts no limit on it. logText is a prefix for a
// log line written only after the SDK call returned without throwing.
void AnalyticsManagerDrelvant::send(const std::string& event, const std::string& parameter, const std::string& value,
                                    const std::string& flagKey, const std::string& logText) {
    // Must stay ahead of the flag handling: an event dropped here leaves its flag unset and can
    // still go out on a later call.
    if (!TavixAnalysisManager::ready()) return;
    engine::SettingsStore& store = runtime().settings();
    if (!flagKey.empty()) {
        // Any value other than 0 means already handled; a key that was never stored reads as 0.
        if (store.getInt(flagKey, 0) != 0) return;
        store.setInt(flagKey, 1);
    }
    // An exception from the SDK ends here as a log line, so a failed report does not break the
    // game code that made it.
    try {
        sdk::AnalyticsSdk::get().logEvent(event, {{parameter, value}});
        if (!logText.empty()) engine::Log::info(logText + value);
    } catch (const std::exception& e) {
        engine::Log::error("Analytics event " + event + " not sent: " + e.what());
    }
}

// Reports a level's progress once for each episode, state and level number. Episode 2, level 7,
// won gives the event "Missions" with parameter "win" and value "7", under the flag
// "firebaseMissionwin7". Playing level 7 to a win again sends nothing more.
void AnalyticsManagerDrelvant::LevelsAnalytics(int episodeno, int levelno, LevelStates lvlstate) {
    // Emitted ahead of every check, so listeners in the game also hear of repeated levels and of
    // episodes that have no analytics entry.
    runtime().emit("LevelsAnalytics", {{"episode", episodeno}, {"level", levelno}, {"state", name(lvlstate)}});
    // As an unsigned value a negative state becomes very large, so the single upper bound below
    // rejects it too.
    const auto state = static_cast<std::size_t>(lvlstate);
    if (episodeno < 1 || episodeno > static_cast<int>(kEpisodes.size()) || state >= kLevelStates.size()) return;
    const Episode& episode = kEpisodes[static_cast<std::size_t>(episodeno - 1)];
    const std::string prefix = episode.flags[state];
    if (prefix.empty()) return;
    const std::string level = std::to_string(levelno);
    send(episode.event, name(lvlstate), level, prefix + level);
}

// Sends each trigger once. Trophy_Clicked in Shop_Event gives parameter "Shop_Event" and value
// "Trophy_Clicked", under the key "firebase_Trophy_Clicked". The state is not in the key, so the
// same trigger from another state does not go out again.
void AnalyticsManagerDrelvant::Event_Transitions(Event_triggers trigger, Event_State state) {
    const std::string triggerName = name(trigger);
    // Without this test, all triggers without a name would share the bare key "firebase_".
    if (triggerName.empty()) return;
    send("Event_transitions", name(state), triggerName, "firebase_" + triggerName);
}

// Uses the same event name as Event_Transitions but with a fixed parameter. The empty braces are
// the flag key, so each hit, show or claim is reported again.
void AnalyticsManagerDrelvant::GiftBoxReward(GiftBox state) {
    send("Event_transitions", "UnlockGiftBox_InGameplay", enumName(kGiftBox, state), {}, "UnlockGiftBox_InGameplay ");
}

void AnalyticsManagerDrelvant::NewUserBonus(NewUserBonusState state) {
    send("New_User_Reward", "New_User_Reward_Stats", enumName(kNewUserBonus, state), {}, "New user menu ");
}

void AnalyticsManagerDrelvant::DailyRewarMenu(DailyReward state) {
    send("Daily_Reward", "Daily_Reward_Stats", enumName(kDailyReward, state), {}, "Daily Reward menu ");
}

// Goals, claim and 10 give parameter "Goalsclaim" and value "10", under the key
// "achivement_Unlock_Goals10".
void AnalyticsManagerDrelvant::AchivementMenu(AchivementType type, AchivementState state, int num) {
    const std::string typeName = enumName(kAchivementTypes, type);
    const std::string number = std::to_string(num);
    send("Achivement_Unlock", typeName + enumName(kAchivementStates, state), number,
         "achivement_Unlock_" + typeName + number);
}

void AnalyticsManagerDrelvant::OfflineEarningsMenu(OfflineEarnings state) {
    send("Offline_Earning_Reward", "Offline_Earning_Reward_Stats", enumName(kMenuStates, state), {},
         "Offline_Earning menu ");
}

void AnalyticsManagerDrelvant::PointerValueRewardMenu(PointerValue state) {
    send("Multiplier_Reward", "Multiplier_Stats", enumName(kMenuStates, state), {}, "Multiplier menu ");
}

void AnalyticsManagerDrelvant::DoubleUpCoinsMenu(DoubleUpCoins state) {
    send("Double_Up_Coins_Reward", "Double_Up_Coins_Reward_Stats", enumName(kDoubleUpCoins, state), {},
         "Double_Up_Coins menu ");
}

void AnalyticsManagerDrelvant::Player_Skills_Analytics(Skill_State state, int xp_limt) {
    // The value is a sentence, such as "Power At XP_limit of 50". The first piece must be made a
    // std::string, because two C strings cannot be joined with +.
    send("Player SKill", "Player_SKill_Stats",
         std::string(enumName(kSkills, state)) + " At XP_limit of " + std::to_string(xp_limt), {},
         "Player SKill menu ");
}

void AnalyticsManagerDrelvant::ChestBoxReward(ChestBoxState state) {
    send("Chest_Box_Reward", "Chest_Box_Reward_State", enumName(kChestBox, state), {}, "Chest Box Reward : ");
}

void AnalyticsManagerDrelvant::RewardUnlockMenu_LevelEnd(_rewardUnlockMenu_LevelEnd state) {
    send("RewardUnlockMenu_LevelEnd", "RewardUnlock_Menu_Stats", enumName(kRewardUnlock, state), {},
         "Reward Unlock Menu ");
}

// Reports an item's unlocking once. Football number 3 unlocked by an ad gives parameter
// "footballBy_Ads" and value "3", under the key "firebase_Unlock_football3". The way it was
// unlocked is left out of the key, so one item has one flag.
void AnalyticsManagerDrelvant::Customization_Analytics(Customization_Type type, int Item_Number, Unlock_Type unlock) {
    const std::string typeName = enumName(kCustomization, type);
    const std::string number = std::to_string(Item_Number);
    send("Customization_Unlocking", typeName + enumName(kUnlock, unlock), number,
         "firebase_Unlock_" + typeName + number);
}

// Works like LevelsAnalytics but emits nothing to the runtime. Mode 2, count 3, lost gives the
// event "Multiplayer_Penalty" with parameter "lost" and value "3", under the flag
// "firebaseMultiplayer2Lost3".
void AnalyticsManagerDrelvant::MultiplayerAnalytics(int multiplayerModeNo, int Countno, LevelStates lvlstate) {
    const auto state = static_cast<std::size_t>(lvlstate);
    // The 4 is the length of Mode::flags, not of kLevelStates, and has to change along with that
    // array.
    if (multiplayerModeNo < 1 || multiplayerModeNo > static_cast<int>(kModes.size()) || state >= 4) return;
    const Mode& mode = kModes[static_cast<std::size_t>(multiplayerModeNo - 1)];
    const std::string count = std::to_string(Countno);
    send(mode.event, name(lvlstate), count, mode.flags[state] + count);
}
