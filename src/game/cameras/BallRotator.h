#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace velmora {

class PlayerController;

// Turns the ball so it visibly rolls (straight kicks) or spins sideways (curved kicks) at a rate
// that follows its speed. Display only: the flight itself is the physics' business.
class BallRotator : public engine::Component {
  public:
    engine::Handle<engine::Rigidbody> rb;
    float speed = 500.0f;  // degrees per unit of speed per second
    glm::vec3 move{0.0f};
    glm::vec3 P{0.0f};
    glm::vec3 lastP{0.0f};
    bool isFreez = true;
    glm::vec3 RotationAxis{0.0f, 1.0f, 0.0f};

    // The reference axis for a swipe's curve, truncated to whole units: a positive curve spins
    // one way, a negative one the other, anything under one unit rolls.
    static glm::vec3 CalculateRotationAxis(int dir);
    // Degrees per second for a ball moving at `ballSpeed`: a crawl does not turn.
    float spinRate(float ballSpeed) const;

    void onEnable() override;
    void onFrame() override;
    void onLateFrame() override;

  private:
    void BallGrabed(PlayerController* receiver, engine::Transform& receiverTrans);
    void OnPosition(engine::Transform& kicker);
    void OnKick(glm::vec3 target);
    void OnFingerUp(glm::vec3 midPoint, float curveDir, float length);
};

}  // namespace velmora
