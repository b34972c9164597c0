/*
 * Runs a defender between marking, cutting off a kick, chasing and tackling. onFrame turns the
 * flags isTracking and isFollowing into agent destinations, while the ball's events set and clear
 * those flags. A kick close enough sends the defender to the ball's line, and a timed routine then
 * starts the chase; a grab or a position being taken cancels that routine. Touching the ball ends
 * in a knock-away or a tackle, depending on whether it is held and how far it is from its holder.
 */
#include "game/players/OpponentScript.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/ball/BallController.h"
#include "game/players/TurnRules.h"

namespace velmora {

namespace {

constexpr glm::vec3 kKnockLift{0.0f, 0.8f, 0.0f};
constexpr float kKnockStrength = 20.0f;
constexpr float kHighBall = 0.6f;        // above this a loose ball is met with the head
constexpr float kMarkingHalfBox = 5.0f;  // half the side of the box kept clear around a marked mate

}  // namespace

// With low 5 and high 15, a value of 9 becomes 5, the middle 10 becomes 15, and 3 stays 3.
float OpponentScript::DeclampValue(float val, float low, float high) {
    if (val > low && val < high) return val < (low + high) * 0.5f ? low : high;
    return val;
}

void OpponentScript::onStart() {
    if (!animController) return;
    if (isWall) animController->WallJump(true);
    if (isSliding) animController->Slide(true);
}

void OpponentScript::onFrame() {
    engine::Animator* anim = animator();
    if (anim) anim->setFloat("Speed", agentSpeed());

    // While a mate is in position the defender gets no new destination and does not turn, which
    // keeps the stance from OnTakingPositionEvent.
    if (!ballController || ballController->levePassed || ballController->IsPlayerTookPosition()) return;
    const glm::vec3 ballPosition = ballController->transform().position();
    if (isFollowing && navMeshAgent) navMeshAgent->setDestination(ballPosition);
    // Runs after the chase line, so if both flags are set the marking destination is the one that
    // stays.
    if (isTracking) TrackingPlayer();
    if (!matetakePosition)
        TurnRules::faceTowards(transform(), ballPosition, 2.0f * static_cast<float>(runtime().time().delta));
}

// Takes a point on the line from ball to mate and moves it out of the box around the mate, one
// axis at a time. With the mate at x 10, z 0 and the point at x 12, z 20, x becomes 15 and z stays
// 20.
void OpponentScript::TrackingPlayer() {
    if (!nearestPlayer || !ballController) return;
    const glm::vec3 mate = nearestPlayer->transform().position();
    const auto [d, point] =
        DistanceOfPlayerFromBallTrajectory(ballController->transform().position(), mate, transform().position());
    // OnTakingPositionEvent may have left the defender frozen, and a frozen one could not follow
    // its mark.
    freeze(false);
    const float x = DeclampValue(point.x, mate.x - kMarkingHalfBox, mate.x + kMarkingHalfBox);
    const float z = DeclampValue(point.z, mate.z - kMarkingHalfBox, mate.z + kMarkingHalfBox);
    if (navMeshAgent) navMeshAgent->setDestination({x, point.y, z});
}

void OpponentScript::forgetPendingRun() {
    if (myCoroutine != 0) stopRoutine(myCoroutine);
    myCoroutine = 0;
}

// Leaves isWall set: until WallJumpEnd clears it, a kick still treats this defender as part of the
// wall.
void OpponentScript::stopWallJump() {
    if (!isWall) return;
    if (engine::Animator* a = animator()) a->setSpeed(1.0f);
    if (animController) animController->WallJump(false);
}

void OpponentScript::stand() {
    if (navMeshAgent) navMeshAgent->setDestination(transform().position());
}

void OpponentScript::BallGrabed(PlayerController*, engine::Transform&) {
    forgetPendingRun();
    // A held ball is approached to 1.8, while OnKickBall tightens this to 0.2 so that a loose ball
    // can be reached.
    if (navMeshAgent) navMeshAgent->setStoppingDistance(1.8f);
    stopWallJump();
    isTracking = false;
    isFollowing = false;
    if (nearestPlayer) isTracking = true;
}

void OpponentScript::OnKickBall(glm::vec3 finalPos) {
    matetakePosition = false;
    if (navMeshAgent) navMeshAgent->setStoppingDistance(0.2f);
    if (isWall) {
        // A wall only jumps on the spot; the kick just lets its clip play on.
        if (engine::Animator* a = animator()) a->setSpeed(1.0f);
        return;
    }
    if (animController) animController->GardPosition(false);
    if (!ballController) return;
    const auto [d, point] =
        DistanceOfPlayerFromBallTrajectory(ballController->transform().position(), finalPos, transform().position());
    if (d < DistanceRange) {
        freeze(false);
        if (navMeshAgent) navMeshAgent->setDestination(point);
        // Drops an older run first, so two timers cannot both start a chase. A defender 2.75 from
        // the line waits 2.75 / 5.5 = 0.5 seconds.
        forgetPendingRun();
        myCoroutine = startRoutine(reachDest(d / kRunToLineSpeed));
    } else if (nearestPlayer) {
        isTracking = true;
    }
}

engine::Routine OpponentScript::reachDest(float time) {
    co_await engine::waitSeconds(time);
    // The routine is about to end by itself, so its id is forgotten and a later forgetPendingRun
    // has nothing to stop. There is no check on who has the ball, because BallGrabed cancels this
    // wait.
    myCoroutine = 0;
    isFollowing = true;
}

void OpponentScript::OnTakingPositionEvent() {
    matetakePosition = true;
    forgetPendingRun();
    stopWallJump();
    isTracking = false;
    isFollowing = false;
    stand();
    engine::Animator* anim = animator();
    // A tackle already under way keeps its animation; a guard or running pose would cut it short.
    const bool tackling = anim && (anim->getBool("sliding") || anim->getBool("tacklefront"));
    if (!tackling && animController) {
        if (agentSpeed() > 0.0f)
            animController->RunningPose(true);
        else
            animController->GardPosition(true);
    }
    // Comes last, after the destination and pose are settled. The paths that move the defender
    // again call freeze(false) first.
    freeze(true);
}

void OpponentScript::OnLevelPassed() {
    forgetPendingRun();
    isFollowing = false;
    if (animController) animController->GardPosition(false);
    freeze(false);
    if (animController) animController->Sad();
    stand();
}

void OpponentScript::onTriggerEnter(engine::Collider& other) {
    if (!ballController || ballController->levePassed || !other.compareTag("ball")) return;
    if (ballController->isballGrabed)
        InactionGrabed();
    else
        InteractionWithBall();
}

// Needs a ball controller, which onTriggerEnter has checked. The lift is added before the strength
// applies, so a push along x goes out as (1, 0.8, 0).
void OpponentScript::knockAway(const glm::vec3& direction) {
    ballController->leveFailed = true;
    push(direction + kKnockLift, kKnockStrength);
}

void OpponentScript::InteractionWithBall() {
    const glm::vec3 forward = transform().forward();
    glm::vec3 k = forward;
    // With unit vectors, 0.9 means within about 26 degrees of the goal's right axis.
    if (goaltrans && glm::dot(forward, goaltrans->transform().right()) > 0.9f) {
        // Facing straight along the goal line: kicking forward would keep the ball in play toward
        // the goal, so it goes sideways, away from the goal's side of the pitch.
        k = transform().right();
        if (transform().position().x > goaltrans->transform().position().x) k = -k;
    }
    knockAway(k);
    const float height = ballController->transform().position().y;
    runtime().emit("defenderTouch", {{"player", entity().name()}, {"rule", "knockAway"}});
    if (animController) {
        if (height < kHighBall)
            animController->KickAnimation(true);
        else
            animController->StandingHead(true);
    }
    ballController->OnFailedFunction();
}

void OpponentScript::InactionGrabed() {
    engine::Entity* holder = ballController->playerWithBall.get();
    if (!holder) return;
    const glm::vec3 forward = transform().forward();
    const float reach = glm::distance(ballController->transform().position(), holder->transform().position());
    // A ball more than 1.7 from its holder has run too far ahead to be shielded, so it is kicked
    // away like a loose one.
    if (reach > kTackleReach) {
        knockAway(forward);
        runtime().emit("defenderTouch", {{"player", entity().name()}, {"rule", "knockAway"}});
        if (animController) animController->KickAnimation(true);
        ballController->OnFailedFunction();
        return;
    }
    isFollowing = false;
    stand();
    // Below -0.8 the two forward directions are more than about 143 degrees apart, so the defender
    // and the holder are nearly face to face. Other angles give a slide.
    const bool front = glm::dot(forward, holder->transform().forward()) < kFrontTackleFacing;
    runtime().emit("defenderTouch", {{"player", entity().name()}, {"rule", front ? "tackleFront" : "slide"}});
    if (animController) {
        if (front)
            animController->TackleFront(true);
        else
            animController->Slide(true);
    }
    // The agent was stopped above, so the tackle clip's own motion carries the body forward.
    setRootMotion(true);
}

void OpponentScript::WallJumpEnd() {
    // From here on the defender reacts to kicks like one outside the wall.
    isWall = false;
    PlayerController::WallJumpEnd();
}

void OpponentScript::StartSlide() {
    // Concerns a defender set to slide from the start; a slide begun by a tackle does not set
    // isSliding and goes straight to the base class on exit.
    if (isSliding) freeze(true);
}

void OpponentScript::ExitSlide() {
    if (isSliding) {
        isSliding = false;
        freeze(false);
    }
    PlayerController::ExitSlide();
}

}  // namespace velmora
