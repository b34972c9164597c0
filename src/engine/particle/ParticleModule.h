#pragma once
#include "engine/core/Module.h"

namespace engine {

// Steps every active particle system once a frame with the scaled frame time.
class ParticleModule : public Module {
  public:
    void onFrame(Runtime& runtime, double dt) override;
};

}  // namespace engine
