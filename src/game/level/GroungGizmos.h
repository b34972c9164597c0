#pragma once
#include "engine/core/Component.h"
#include "engine/particle/ParticleSystem.h"

namespace velmora {

// The goal posts' burst of sparks when a goal is scored. Lives for one level, with the goal.
class GroungGizmos : public engine::Component {
  public:
    engine::Handle<engine::ParticleSystem> goalPostHit;

    void onEnable() override;
    std::vector<engine::RequiredReference> requiredReferences() const override;

  private:
    void LevelPassed();
};

}  // namespace velmora
