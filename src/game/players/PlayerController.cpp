/*
 * Routes the ball's events to the players and turns receiving and dribbling into pushes on the
 * ball. BallController's events arrive at private handlers, which do the shared part (unfreezing,
 * stopping the agent) and then call the virtual hooks that mates and defenders fill in. When a
 * player receives, CatchAndHit compares its facing with targetTrans and either pushes the ball
 * straight at the target or starts a turn clip. Clip events then come back by name through
 * operations(), and Trun and RuningWithBallForce carry the dribble on. The flags isTurn,
 * isFollowing and playerTookPosition are what these steps share.
 */
#include "game/players/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/ball/BallController.h"
#include "game/ball/KickRules.h"
#include "game/feedback/AudioManager.h"

namespace velmora {

namespace {

// Positive degrees swing forward toward the side for which SideOf gives +1, so an unsigned angle
// times SideOf turns forward onto the target direction.
glm::vec3 turned(const glm::vec3& forward, float degrees, const glm::vec3& up) {
    return KickRules::safeNormalize(glm::angleAxis(glm::radians(degrees), up) * forward);
}

}  // namespace

std::pair<float, glm::vec3> PlayerController::DistanceOfPlayerFromBallTrajectory(const glm::vec3& startpoint,
                                                                                 const glm::vec3& endposition,
                                                                                 const glm::vec3& playerposition) {
    const glm::vec3 d = KickRules::safeNormalize(endposition - startpoint);
    // The projection is not limited to the segment. With start (0,0,0), end (0,0,10) and the
    // player at (3,0,14), t is 14, the point is (0,0,14) and the distance 3.
    const float t = glm::dot(playerposition - startpoint, d);
    const glm::vec3 point = startpoint + d * t;
    return {glm::length(point - playerposition), point};
}

// The sign of the vertical part of the cross product: facing (0,0,1), a target toward (1,0,0)
// gives 1 and so +1. A target exactly ahead or behind gives 0 and counts as -1.
int PlayerController::SideOf(const glm::vec3& v, const glm::vec3& f) { return v.x * f.z - v.z * f.x > 0.0f ? 1 : -1; }

// A derived class that overrides onEnable has to call this one too, or its hooks no longer hear
// the ball.
void PlayerController::onEnable() {
    subscriptions().add(BallController::onGrabtheball, this, &PlayerController::grabHandler);
    subscriptions().add(BallController::kickEvent, this, &PlayerController::Kick);
    subscriptions().add(BallController::Onpassed, this, &PlayerController::passedHandler);
    subscriptions().add(BallController::OntakingPosition, this, &PlayerController::PlayerTakePosition);
    subscriptions().add(BallController::OnExitHurdle, this, &PlayerController::hurdleHandler);
    subscriptions().add(BallController::Onfailed, this, &PlayerController::failHandler);
}

// Handlers are member functions of this class so that removal matches what was added; each
// forwards to the virtual behaviour.
void PlayerController::grabHandler(PlayerController* holder, engine::Transform& holderTrans) {
    BallGrabed(holder, holderTrans);
}
void PlayerController::passedHandler() { OnLevelPassed(); }
void PlayerController::hurdleHandler(glm::vec3 dir) { UpdateOnHurdleCollision(dir); }

// The pose and the freeze are cleared before OnKickBall, so the derived reaction starts from a
// player that can move.
void PlayerController::Kick(glm::vec3 target) {
    if (animController) animController->RunningPose(false);
    freeze(false);
    OnKickBall(target);
}

// Sending the agent to its own position drops the old path before it is stopped. A player without
// an agent returns at once, and OnFial is not called for it.
void PlayerController::failHandler() {
    if (!navMeshAgent) return;
    navMeshAgent->setDestination(transform().position());
    navMeshAgent->setStopped(true);
    isFollowing = false;
    OnFial();
}

void PlayerController::PlayerTakePosition(engine::Transform&) { OnTakingPositionEvent(); }

float PlayerController::agentSpeed() const { return navMeshAgent ? glm::length(navMeshAgent->velocity()) : 0.0f; }

// Does nothing without a ball controller, so callers need no check of their own before pushing.
void PlayerController::push(const glm::vec3& dir, float strength) {
    if (ballController) ballController->ApplayAlitBitofForce(dir, strength);
}

void PlayerController::freeze(bool on) {
    if (animController) animController->FreezAnimation(on);
}

void PlayerController::setRootMotion(bool on) {
    if (engine::Animator* a = animator()) a->setApplyRootMotion(on);
}

void PlayerController::CatchTheBall(const glm::vec3& ballPos) {
    if (navMeshAgent) navMeshAgent->setDestination(ballPos);
}

void PlayerController::AddforceStandingHead(float force) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->BallKicked(glm::vec3(0.0f));
    // Its own position as destination keeps the player where it stands while the ball goes off
    // along its forward direction.
    if (navMeshAgent) navMeshAgent->setDestination(transform().position());
    push(transform().forward(), force);
}

// Does nothing once the player has taken position for a kick or while it has no target. Otherwise
// the angle to the target picks between a direct push and a turn clip.
void PlayerController::CatchAndHit() {
    if (playerTookPosition || !targetTrans) return;
    isFollowing = true;
    const glm::vec3 forward = transform().forward();
    const glm::vec3 up = transform().up();
    const glm::vec3 v = KickRules::safeNormalize(targetTrans->transform().position() - transform().position());
    const int s = SideOf(v, forward);
    const float a = KickRules::angleDegrees(v, forward);
    if (a < 60.0f) {
        isTurn = true;
        // Turning forward by the full angle aims the push at the target. agentSpeed is never
        // negative, so the upper limit is the one that bites: at speed 19 the push is 20, not 21.
        push(turned(forward, a * static_cast<float>(s), up), std::clamp(agentSpeed() + 2.0f, 2.0f, 20.0f));
        return;
    }
    // From 60 degrees on, the clip does the turning through root motion. isTurn stays false
    // meanwhile, which holds RuningWithBallForce back until the clip's Trun event sets it again.
    isTurn = false;
    setRootMotion(true);
    // The ball goes 45 degrees to the turning side, not at the target, which may lie behind the
    // player.
    push(turned(forward, 45.0f * static_cast<float>(s), up), agentSpeed() + 2.0f);
    if (auto* capsule = entity().get<engine::CapsuleCollider>()) capsule->setEnabled(false);
    // The angle picks the animator parameter and the side its value: 120 degrees on the +1 side
    // sets "turn135" to 1, while exactly 110 already counts as "turn135" and 160 as "turn180".
    const char* parameter = a < 110.0f ? "turn" : a < 160.0f ? "turn135" : "turn180";
    if (engine::Animator* anim = animator()) anim->setInteger(parameter, s);
    runtime().emit("turn", {{"player", entity().name()}, {"parameter", parameter}, {"side", s}});
}

void PlayerController::RuningWithBallForce(int) {
    // A dribble touch counts only for the player with PlayerwithBall at 1 that is not in a wide
    // turn and has not yet taken position for its kick.
    if (playerTookPosition || !isTurn || PlayerwithBall != 1 || !ballController || !targetTrans) return;
    engine::Entity& ball = ballController->entity();
    if (glm::distance(ball.transform().position(), transform().position()) >= 1.2f) return;
    ballController->myCurrentState = BallCurrentState::free;
    const glm::vec3 forward = transform().forward();
    const glm::vec3 v = KickRules::safeNormalize(targetTrans->transform().position() - transform().position());
    const int s = SideOf(v, forward);
    // Limited to 60 degrees, so a target at 90 is approached over several touches instead of by
    // one sharp push sideways.
    const float a = std::clamp(KickRules::angleDegrees(v, forward), 0.0f, 60.0f);
    // The ball is detached before the push, so that it rolls on its own and is not carried along
    // by a parent.
    ball.setParent(nullptr, true);
    push(turned(forward, a * static_cast<float>(s), transform().up()), agentSpeed() + 3.0f);
    isFollowing = true;
}

void PlayerController::ForceTurn() {
    if (playerTookPosition || !ballController || !targetTrans) return;
    if (glm::distance(ballController->transform().position(), transform().position()) > 3.0f) return;
    const glm::vec3 v = KickRules::safeNormalize(targetTrans->transform().position() - transform().position());
    // The lower limit matters for a standing player: speed 0 would give 1.5, and the push is
    // raised to 2.
    push(v, std::clamp(agentSpeed() + 1.5f, 2.0f, 20.0f));
    isFollowing = true;
}

void PlayerController::WallJumpEnd() {
    if (animController) animController->WallJump(false);
}
void PlayerController::OnShotEvent() { freeze(true); }
void PlayerController::HeadStartEvent() { freeze(true); }
void PlayerController::ExitSlide() {
    if (animController) animController->Slide(false);
    setRootMotion(false);
}

void PlayerController::ExitTrap() {
    if (animController) animController->Trap(false);
}
void PlayerController::WallJumpStart() {
    if (engine::Animator* a = animator()) a->setSpeed(0.0f);
}
void PlayerController::ShootEndEvent() {
    if (animController) animController->KickAnimation(false);
}
void PlayerController::HeadAnimationEvent() {
    if (animController) animController->HeadShoot(false);
}
void PlayerController::FreezOnGard() { freeze(true); }
// Ends a turn begun in CatchAndHit. The clip passes the parameter's name, which has to be the one
// set there, so that it goes back to 0 and the turn does not start again.
void PlayerController::Trun(std::string turn) {
    isTurn = true;
    if (engine::Animator* a = animator()) a->setInteger(turn, 0);
    setRootMotion(false);
}
void PlayerController::ExitStandingHead() {
    if (animController) animController->StandingHead(false);
}
void PlayerController::ExitTackleFront() {
    if (animController) animController->TackleFront(false);
    setRootMotion(false);
}
void PlayerController::EnterOverHead() { freeze(true); }
void PlayerController::ExitOverHead() {
    if (animController) animController->OverHead(false);
}

// Speed 1 undoes the speed 0 that WallJumpStart leaves on the animator.
void PlayerController::WakeForLandingBall() {
    if (engine::Animator* a = animator()) a->setSpeed(1.0f);
    isFollowing = true;
}

const engine::OpTable* PlayerController::operations() const {
    using P = PlayerController;
    // Built once and shared by all players. Pointers to virtual methods still dispatch on the
    // object, so "StartSlide" or "ForceTurn" reaches a derived class's override.
    static const engine::OpTable table = engine::OpTable::of<P>({
        {"ExitTrap", &P::ExitTrap},
        {"WallJumpStart", &P::WallJumpStart},
        {"WallJumpEnd", &P::WallJumpEnd},
        {"OnShotEvent", &P::OnShotEvent},
        {"ShootEndEvent", &P::ShootEndEvent},
        {"HeadStartEvent", &P::HeadStartEvent},
        {"HeadAnimationEvent", &P::HeadAnimationEvent},
        {"FreezOnGard", &P::FreezOnGard},
        {"RuningWithBallForce", &P::RuningWithBallForce},
        {"Trun", &P::Trun},
        {"ExitStandingHead", &P::ExitStandingHead},
        {"StartSlide", &P::StartSlide},
        {"OnExitWaving", &P::OnExitWaving},
        {"ExitSlide", &P::ExitSlide},
        {"ExitTackleFront", &P::ExitTackleFront},
        {"EnterOverHead", &P::EnterOverHead},
        {"ExitOverHead", &P::ExitOverHead},
        {"ForceTurn", &P::ForceTurn},
    });
    return &table;
}

// targetTrans is not listed: the methods here that use it test it first and do nothing while it is
// empty.
std::vector<engine::RequiredReference> PlayerController::requiredReferences() const {
    return {{"animController", animController},
            {"navMeshAgent", navMeshAgent},
            {"ballController", ballController},
            {"goaltrans", goaltrans}};
}

}  // namespace velmora
