#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Spins its object slowly about the world's up axis: one turn in 18 s.
class Rotate : public engine::Component {
  public:
    float degreesPerSecond = 20.0f;

    void onFrame() override;
};

}  // namespace velmora
