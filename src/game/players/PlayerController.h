#pragma once
#include <vector>

#include <glm/glm.hpp>
#include <utility>
#include "engine/core/RequiredReference.h"

#include "engine/core/Component.h"
#include "engine/navigation/NavAgent.h"
#include "game/players/AnimatorController.h"

namespace velmora {

class BallController;

// Shared base of the field players (mates and defenders): their references and state flags,
// the routing of the ball's events to the derived behaviour, the ball pushes of receiving and
// dribbling, and the handlers of the players' clip events.
class PlayerController : public engine::Component {
  public:
    engine::Handle<AnimatorController> animController;
    engine::Handle<engine::NavAgent> navMeshAgent;
    float DistanceRange = 6.0f;
    engine::Handle<BallController> ballController;
    engine::Handle<engine::Entity> ballTransform;
    engine::Handle<engine::Entity> goaltrans;
    bool isFollowing = false;
    bool playerTookPosition = false;
    int PlayerwithBall = 0;
    engine::Handle<engine::Entity> targetTrans;
    bool isTurn = false;

    // The point of the straight line through start and end nearest to the player, and the
    // distance to it (the line runs on past both ends).
    static std::pair<float, glm::vec3> DistanceOfPlayerFromBallTrajectory(const glm::vec3& startpoint,
                                                                          const glm::vec3& endposition,
                                                                          const glm::vec3& playerposition);
    // +1 when direction v lies to the right of forward f (y up), else -1.
    static int SideOf(const glm::vec3& v, const glm::vec3& f);

    void CatchTheBall(const glm::vec3& ballPos);
    void AddforceStandingHead(float force);
    void CatchAndHit();
    void PlayerTakePosition(engine::Transform& playerTrans);

    // Derived behaviour.
    virtual void OnFial() {}
    virtual void UpdateOnHurdleCollision(glm::vec3) {}
    virtual void OnTakingPositionEvent() = 0;
    virtual void OnLevelPassed() = 0;
    virtual void OnKickBall(glm::vec3 finalPos) = 0;
    virtual void BallGrabed(PlayerController* playerwithball, engine::Transform& playerTrans) = 0;
    virtual void WallJumpEnd();
    virtual void OnShotEvent();
    virtual void HeadStartEvent();
    virtual void RuningWithBallForce(int dir);
    virtual void StartSlide() {}
    virtual void OnExitWaving() {}
    virtual void ExitSlide();
    virtual void ForceTurn();

    // Clip events that only touch the animation.
    void ExitTrap();
    void WallJumpStart();
    void ShootEndEvent();
    void HeadAnimationEvent();
    void FreezOnGard();
    void Trun(std::string turn);
    void ExitStandingHead();
    void ExitTackleFront();
    void EnterOverHead();
    void ExitOverHead();

    // A lofted ball landing nearby sets a frozen player moving and chasing again.
    void WakeForLandingBall();

    std::vector<engine::RequiredReference> requiredReferences() const override;

    void onEnable() override;
    const engine::OpTable* operations() const override;

  protected:
    PlayerController() = default;

    float agentSpeed() const;
    void push(const glm::vec3& dir, float strength);
    void freeze(bool on);
    void setRootMotion(bool on);
    engine::Animator* animator() const { return animController ? animController->anim.get() : nullptr; }

  private:
    void Kick(glm::vec3 target);
    void failHandler();
    void grabHandler(PlayerController* holder, engine::Transform& holderTrans);
    void passedHandler();
    void hurdleHandler(glm::vec3 dir);
};

}  // namespace velmora
