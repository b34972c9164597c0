/*
 * Decides at start whether the level gets a bonus key, creates it and moves it to its fixed point;
 * KeyCollected later stores the key and destroys the object. Both of those steps can also be
 * called by name through operations().
 */
#include "game/pickups/RewardkeyController.h"

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"
#include "store/GameConstants.h"

using velmora::GameConstants;

engine::Handle<RewardkeyController> RewardkeyController::instance;

bool RewardkeyController::offersBonusKey(int level, int storedKeys) {
    // Level 0 needs its own test because 0 % 13 is 0; levels 13, 26 and 39 pass, unless exactly
    // three keys are stored.
    return storedKeys != kMaxKeys && level != 0 && level % kEveryLevels == 0;
}

void RewardkeyController::onWake() {
    if (!instance) instance = this;
}

void RewardkeyController::onStart() {
    if (!offersBonusKey(GameConstants::getLevelNumber(), GameConstants::GetCollectedRewardKeys())) return;
    if (!Rewardkey) return;
    chestBoxState = KeyCollectState::uncollected;
    RewardkeyInstance = &Rewardkey.instantiate(runtime());
    KeyPositionSetter();
}

void RewardkeyController::KeyPositionSetter() {
    if (chestBoxState == KeyCollectState::collected) return;
    if (engine::Entity* key = RewardkeyInstance.get()) key->transform().setPosition(kKeyPoint);
}

void RewardkeyController::KeyCollected() {
    KeysCollected = GameConstants::GetCollectedRewardKeys();
    GameConstants::AddCollectedRewardKey();
    if (engine::Entity* key = RewardkeyInstance.get()) runtime().destroy(*key);
    // From here on KeyPositionSetter returns at once.
    chestBoxState = KeyCollectState::collected;
}

const engine::OpTable* RewardkeyController::operations() const {
    static const engine::OpTable table = engine::OpTable::of<RewardkeyController>({
        {"KeyPositionSetter", &RewardkeyController::KeyPositionSetter},
        {"KeyCollected", &RewardkeyController::KeyCollected},
    });
    return &table;
}
