#pragma once
#include "engine/core/Component.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

namespace velmora {

// A coin on the pitch, picked up by the ball flying through it. The coins of a level are only
// counted here; the level-complete screen pays them out.
class CoinScript : public engine::Component {
  public:
    // Coins picked up in the current level, for the whole process.
    static inline int coinCollected = 0;

    engine::Handle<engine::Collider> col;
    engine::Handle<engine::Entity> coin;  // the visible coin
    engine::Handle<engine::ParticleSystem> coinsEffect;

    void onEnable() override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace velmora
