#pragma once
#include <vector>

#include <cstdint>
#include <glm/glm.hpp>
#include "engine/core/RequiredReference.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/ball/BallCurrentState.h"

namespace engine {
class Rigidbody;
class CapsuleCollider;
}  // namespace engine

namespace velmora {

class PlayerController;

// The match ball: its possession state, the kick and its curve, and the outcome of the level
// decided by what it touches. Its static events are the game's message bus.
class BallController : public engine::Component {
  public:
    static engine::Event<PlayerController*, engine::Transform&> onGrabtheball;
    static engine::Event<glm::vec3> kickEvent;
    static engine::Event<> Onpassed;
    static engine::Event<> Onfailed;
    static engine::Event<glm::vec3> OnExitHurdle;
    static engine::Event<> onkeycollect;
    static engine::Event<engine::CapsuleCollider*> getcollider;
    static engine::Event<engine::Transform&> OntakingPosition;

    BallCurrentState myCurrentState = BallCurrentState::grabByPlayer;
    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<engine::CapsuleCollider> capsule;
    float curvestrenth = 0.0f;
    engine::Handle<engine::Entity> playerWithBall;
    engine::Handle<PlayerController> playerhavingBall;
    bool levePassed = false;
    bool leveFailed = false;
    bool isballGrabed = false;
    std::uint32_t players = 0;  // layer mask of every field player
    bool isLoftedcurve = false;
    float force = 2.0f;
    float cutOff = 45.0f;
    glm::vec3 targetPoint{0.0f};
    glm::vec3 kickPos{0.0f};

    void StateChangeToGrab(PlayerController* _playerwithball, engine::Transform& playerTrans);
    void BeforeTakingPos(engine::Transform& _parent);
    void OnPlayerTakingPosition(engine::Transform& playerTrans);
    void ApplayAlitBitofForce(const glm::vec3& dir, float force);
    void OnFailedFunction();
    void CollectKey();
    bool IsPlayerTookPosition() const;
    float GetVelocity() const;

    std::vector<engine::RequiredReference> requiredReferences() const override;

    void onEnable() override;
    void onStart() override;
    void onFixedStep() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;
    void onTriggerEnter(engine::Collider& other) override;

    // The swipe handler: registered on the swipe line while the ball is enabled.
    void OnFingerUp(glm::vec3 curvemidPoint, float curveDir, float linelength);

  private:
    void Kick(const glm::vec3& strightTarget, const glm::vec3& curveTarget, float curveDir, float forceMultiplier);
    void passed();
    void failed();
    void wakePlayersNear(const glm::vec3& point);
    engine::Routine announceCollider();
};

}  // namespace velmora
