#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "game/pickups/KeyCollectState.h"

// Adds a bonus chest key near the goal mouth on every 13th level (counted from 0), unless the
// player already holds the three keys a chest needs.
class RewardkeyController : public engine::Component {
  public:
    static constexpr int kEveryLevels = 13;
    static constexpr int kMaxKeys = 3;
    static inline const glm::vec3 kKeyPoint{-1.93f, 1.99f, -28.0f};

    static engine::Handle<RewardkeyController> instance;

    engine::Prefab Rewardkey;
    engine::Handle<engine::Entity> RewardkeyInstance;
    KeyCollectState chestBoxState = KeyCollectState::uncollected;
    int KeysCollected = 0;

    // Whether level number `level` (0-based) with `storedKeys` held gets a bonus key.
    static bool offersBonusKey(int level, int storedKeys);

    void KeyPositionSetter();
    void KeyCollected();

    void onWake() override;
    void onStart() override;
    const engine::OpTable* operations() const override;
};
