#pragma once
#include <limits>
#include <string>

#include "engine/platform/SettingsWriteGroup.h"

namespace velmora {

// The player's progress and switches. Every accessor reads or writes the runtime's settings store
// at once: nothing is cached, so a value written by one screen is what the next read anywhere
// sees, and it lasts as long as the store keeps it. The key texts are what an installed game
// already has on disk, so they never change.
class GameConstants {
  public:
    GameConstants() = delete;

    static inline const std::string levelNum = "currentLevel";
    static inline const std::string coins = "coins";
    static inline const std::string bgMusic = "BgMusic";
    static inline const std::string sound = "sound";
    static inline const std::string vibrate = "vibrate";
    static inline const std::string kits = "kits";
    static inline const std::string footballs = "football";
    static inline const std::string animation = "animation";
    static inline const std::string rewardFullAmount = "fillammount";

    // The reward slot of the rewarded video in flight; -1 when no reward is pending. Lives in
    // memory only, across scene reloads.
    static inline int RewardAdIndex = -1;

    // A write group on the store: the values a move changes together (coins with an item, a key
    // with its prize) are written while it lives and committed as one when it ends.
    static engine::SettingsWriteGroup writeGroup(const std::string& move);

    // The stored key of item `index` of a family ("kits", "football", "animation"): "kits7".
    static std::string itemKey(const std::string& family, int index);

    static int getLevelNumber();
    static void setLevelNumber(int _level);

    // The highest level number play can reach: one below the largest int, so the number shown,
    // one more, always fits.
    static constexpr int lastLevelNumber = std::numeric_limits<int>::max() - 1;
    // The level NEXT leads to: one more, held at lastLevelNumber.
    static int nextLevelNumber(int level);
    // The 1-based number the screens show; a damaged store's largest int shows as itself.
    static int shownLevelNumber(int level);

    static int GetCoins();
    static void SetCoins(int _coins);

    static int GetCollectedRewardKeys();
    // Clamps to 0..3: a chest needs exactly three keys, and no path may hold more.
    static void SetCollectedRewardKeys(int num);
    // One more key than the store holds, clamped like any count; a damaged store's largest int
    // does not overflow on the way.
    static void AddCollectedRewardKey();

    static bool IsMusicSet();
    static void SetBgmusic(int vol);
    static int GetBgMusic();

    static bool isSoundSet();
    static void SetSound(int vol);
    static int GetSound();

    static void SetVibration(int state);
    // Haptics are on until the player turns them off: the key is created as 1 on first read.
    static int GetVubration();

    static float GetFillAmount();
    static void SetFillAmount(float val);

    static std::string GetIsFirstChestRoomVisit();
    static void SetIsFirstChestRoomVisit(std::string status);

    static void SetKit(int kitIndex, int value);
    static int GetKit(int index);
    static void SetFootball(int footballIndex, int value);
    static int GetFootball(int index);
    static void SetAnimation(int animationIndex, int value);
    static int GetAnimation(int index);

    // Item 0 of each family starts owned and worn on a fresh install; a stored state is kept.
    static void SetFirstTimeKit();
    static void SetFirstTimeFootball();
    static void SetFirstTimeAnimation();
};

}  // namespace velmora
