#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class CapsuleCollider;
class Cloth;
}  // namespace engine

namespace velmora {

// The goal net. On devices with enough memory the ball pushes the cloth and a goal makes it
// billow; on smaller ones the cloth simulation is off and the net hangs still.
class NetScript : public engine::Component {
  public:
    static constexpr int kMinMemoryMB = 3000;
    static constexpr float kGoalPush = 10.0f;  // m/s² along world right
    static constexpr double kGoalPushSeconds = 0.2;

    engine::Handle<engine::Cloth> cloth;

    void AssignCollider(engine::CapsuleCollider* ballCollider);
    void Paased();

    void onEnable() override;

  private:
    engine::Routine endPush();
};

}  // namespace velmora
