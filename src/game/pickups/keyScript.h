#pragma once
#include "engine/core/Component.h"

namespace engine {
class Collider;
}

namespace velmora {

// A chest key: either placed on the pitch, taken by the ball flying through it, or carried by a
// mate, taken when that mate receives the ball. Keys are stored at once.
class keyScript : public engine::Component {
  public:
    engine::Handle<engine::Entity> key;  // the visible key
    engine::Handle<engine::Collider> col;
    bool playerKey = false;  // carried by a mate

    void Collect();

    void onEnable() override;
    void onTriggerEnter(engine::Collider& other) override;

  private:
    void take();
    bool taken_ = false;
};

}  // namespace velmora
