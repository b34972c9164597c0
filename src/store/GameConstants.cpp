/*
 * Reads and writes the player's progress, switches and item states in the settings store of
 * whichever runtime is current at the call. The three item families share one key scheme, so their
 * accessors differ only in the prefix. RewardAdIndex stays outside the store as a plain static.
 */
#include "store/GameConstants.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"

namespace {
// Puts back the initial -1, no reward pending; stored settings are untouched.
const engine::ProcessState::Registration kProcessState("GameConstants",
                                                       [] { velmora::GameConstants::RewardAdIndex = -1; });
}  // namespace

namespace velmora {

namespace {

constexpr const char* kCollectedRewardKeys = "CollectedRewardKeys";
constexpr const char* kIsFirstChestRoomVisit = "IsFirstChestRoomVisit";
constexpr int kMaxRewardKeys = 3;
constexpr int kWornItem = 2;

engine::SettingsStore& store() { return engine::Runtime::current().settings(); }

void setFirstTimeItem(const std::string& family) {
    // Tests for the key and not its value: a stored 0 would read the same as an item never
    // written, yet must be kept.
    const std::string key = GameConstants::itemKey(family, 0);
    if (!store().hasKey(key)) store().setInt(key, kWornItem);
}

}  // namespace

// The caller must hold the result in a named variable; a discarded temporary would end the group
// before the move's writes.
engine::SettingsWriteGroup GameConstants::writeGroup(const std::string& move) { return {store(), move}; }

// Built on every call; item keys are the family prefix and the decimal index, "kits7".
std::string GameConstants::itemKey(const std::string& family, int index) { return family + std::to_string(index); }

int GameConstants::getLevelNumber() { return store().getInt(levelNum); }
void GameConstants::setLevelNumber(int _level) { store().setInt(levelNum, _level); }

// Comparing before adding keeps the sum from overflowing: 2147483645 gives 2147483646, and both
// 2147483646 and 2147483647 give 2147483646.
int GameConstants::nextLevelNumber(int level) { return level >= lastLevelNumber ? lastLevelNumber : level + 1; }
int GameConstants::shownLevelNumber(int level) { return level == std::numeric_limits<int>::max() ? level : level + 1; }

int GameConstants::GetCoins() { return store().getInt(coins); }
void GameConstants::SetCoins(int _coins) { store().setInt(coins, _coins); }

int GameConstants::GetCollectedRewardKeys() { return store().getInt(kCollectedRewardKeys); }

void GameConstants::SetCollectedRewardKeys(int num) {
    // 5 becomes 3 and -2 becomes 0; the log shows the clamped count, not the one asked for.
    const int clamped = std::max(std::min(num, kMaxRewardKeys), 0);
    engine::Log::info("Another Keys collected" + std::to_string(clamped));
    store().setInt(kCollectedRewardKeys, clamped);
}

void GameConstants::AddCollectedRewardKey() {
    const int held = GetCollectedRewardKeys();
    // The setter's clamp would come too late to stop held + 1 from overflowing, hence the check
    // here. With 3 held, 4 is clamped back to 3 and the extra key is dropped.
    SetCollectedRewardKeys(held == std::numeric_limits<int>::max() ? held : held + 1);
}

// Tells a volume stored as 0 from one never set, which GetBgMusic alone cannot.
bool GameConstants::IsMusicSet() { return store().hasKey(bgMusic); }
void GameConstants::SetBgmusic(int vol) { store().setInt(bgMusic, vol); }
int GameConstants::GetBgMusic() { return store().getInt(bgMusic); }

bool GameConstants::isSoundSet() { return store().hasKey(sound); }
void GameConstants::SetSound(int vol) { store().setInt(sound, vol); }
int GameConstants::GetSound() { return store().getInt(sound); }

void GameConstants::SetVibration(int state) { store().setInt(vibrate, state); }

int GameConstants::GetVubration() {
    // This getter can write. A stored 0 already has its key, so haptics turned off stay off.
    if (!store().hasKey(vibrate)) SetVibration(1);
    return store().getInt(vibrate);
}

float GameConstants::GetFillAmount() { return store().getFloat(rewardFullAmount); }
void GameConstants::SetFillAmount(float val) { store().setFloat(rewardFullAmount, val); }

// Reads "Yes" until another status is stored.
std::string GameConstants::GetIsFirstChestRoomVisit() { return store().getString(kIsFirstChestRoomVisit, "Yes"); }
void GameConstants::SetIsFirstChestRoomVisit(std::string status) { store().setString(kIsFirstChestRoomVisit, status); }

void GameConstants::SetKit(int kitIndex, int value) { store().setInt(itemKey(kits, kitIndex), value); }
int GameConstants::GetKit(int index) { return store().getInt(itemKey(kits, index)); }
void GameConstants::SetFootball(int footballIndex, int value) {
    store().setInt(itemKey(footballs, footballIndex), value);
}
int GameConstants::GetFootball(int index) { return store().getInt(itemKey(footballs, index)); }
void GameConstants::SetAnimation(int animationIndex, int value) {
    store().setInt(itemKey(animation, animationIndex), value);
}
int GameConstants::GetAnimation(int index) { return store().getInt(itemKey(animation, index)); }

void GameConstants::SetFirstTimeKit() { setFirstTimeItem(kits); }
void GameConstants::SetFirstTimeFootball() { setFirstTimeItem(footballs); }
void GameConstants::SetFirstTimeAnimation() { setFirstTimeItem(animation); }

}  // namespace velmora
