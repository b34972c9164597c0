/*
 * Drives a teammate through a cycle of receiving, aiming, kicking and running. A collision with
 * the ball picks a pass target, then either heads the ball, dribbles it or takes position with it.
 * Taking position waits briefly and then reports to the ball controller, whose later kick event
 * releases the mate and sends it to cut the ball's line or back to its zone. The flags isTracking,
 * isFollowing, takePosition and playerTookPosition carry this state between the event handlers and
 * onFrame, so each handler has to leave them consistent. A timed wait ends an intercept run, and
 * events that begin a new phase cancel it first.
 */
#include "game/players/MatePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsModule.h"
#include "game/ball/BallController.h"
#include "game/ball/KickRules.h"
#include "game/players/CeleBrationData.h"
#include "game/players/OpponentScript.h"
#include "game/players/PlayerManager.h"

namespace velmora {

bool MatePlayer::headBall = false;

namespace {

// Receiving and aiming distances of a mate.
constexpr float kHeaderHeight = 0.6f;
// Shared by IsTargetVisible and TakingPosition, so a ball the first accepts as within reach is not
// refused by the second.
constexpr float kFootReach = 1.28f;
constexpr float kAimRange = 25.0f;
// Compared with a dot product of unit vectors, so 0.65 allows the target to be about 49 degrees
// off the mate's forward direction.
constexpr float kAimFacing = 0.65f;
// Measured to either side of forward, so the whole cone spans 120 degrees.
constexpr float kConeDegrees = 60.0f;
constexpr float kRunnerSpeed = 7.0f;  // times an intercept run: distance / this
constexpr float kCelebrationSpeed = 6.5f;

// The player a collider belongs to: the collider may sit on a child of the player's object.
template <class T>
T* ownerOf(engine::Entity* e) {
    // The search begins at the entity itself and the nearest match up the chain wins. A null
    // entity skips the loop and gives null.
    for (; e; e = e->parent())
        if (auto* t = e->get<T>()) return t;
    return nullptr;
}

// A defender near a receiving, dribbling or heading mate drops its marking and chases the ball:
// left marking, its next frame would send it back to the marking line.
void sendAfterBall(OpponentScript& defender) {
    defender.isFollowing = true;
    defender.isTracking = false;
}

glm::vec3 flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

// Falls back from the controller to the plain ball transform and then to the mate itself. In the
// last case the ball counts as being at distance zero, so callers get a usable position without a
// null check.
glm::vec3 MatePlayer::ballPosition() const {
    if (ballController) return ballController->transform().position();
    if (ballTransform) return ballTransform->transform().position();
    return transform().position();
}

void MatePlayer::onStart() {
    pm = PlayerManager::Instance;
    // A mate that starts the level already in position has had no reception, so the kick pose and
    // the manager's record of the carrier are set here.
    if (playerTookPosition) {
        if (animController) animController->KickAnimation(true);
        if (pm) pm->playerWithBall = &entity();
    }
    // Every mate starts aiming at the goal, the starting carrier included; its first reception
    // chooses a mate.
    targetTrans = goaltrans;
    // The zone follows from where the mate stands at the start, and TrackTheBall later keeps its
    // destinations inside it.
    myZone.SelectZone(transform().position());
}

void MatePlayer::onFrame() {
    // Leaves before the Speed update below, which is why OnFial zeroes that parameter itself.
    if (fail) return;
    if (engine::Animator* a = animator()) a->setFloat("Speed", agentSpeed());
    // Holds the mate still from the moment someone takes position until OnKickBall clears the
    // flag. Dropping isFollowing each frame also cancels a chase that was switched on in between.
    if (takePosition) {
        isFollowing = false;
        return;
    }
    if (ballController && ballController->levePassed) return;
    if (isTracking) TrackTheBall();
    if (isFollowing) {
        // A mate running after the ball can take position without a new collision, as soon as it
        // has turned, faces its target and has the ball at its feet.
        if (IsTargetVisible() && ballPositionleg) TakingPosition(ballPositionleg->transform());
        CatchTheBall(ballPosition());
    }
    turnTowardBall(static_cast<float>(runtime().time().delta));
}

void MatePlayer::turnTowardBall(float dt) {
    // With a path the agent is under way, and a mate in position is aiming at its target, so
    // neither is turned toward the ball.
    if (!navMeshAgent || navMeshAgent->hasPath() || playerTookPosition) return;
    engine::Animator* a = animator();
    // OnTakingPositionEvent freezes the pose by setting the animator speed to 0; turning now would
    // spin a frozen figure.
    if (a && (a->speed() <= 0.0f || a->getBool("runingpose"))) return;
    // Turned on the ground plane only: a mate never leans toward a ball above or below it.
    const glm::vec3 want = KickRules::safeNormalize(flat(ballPosition() - transform().position()));
    const glm::vec3 now = KickRules::safeNormalize(flat(transform().forward()));
    // A ball straight above or below leaves no direction on the ground, so there is nothing to
    // turn to.
    if (want == glm::vec3(0.0f) || now == glm::vec3(0.0f)) return;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
    // clamp prevents that.
    const float angle = std::acos(std::clamp(glm::dot(now, want), -1.0f, 1.0f));
    const float step = 2.0f * dt;
    glm::vec3 next = want;
    if (angle > step) {
        // The sign of the cross product's y part picks the shorter way round. Facing +z with the
        // ball toward +x gives 1 * 1 - 0 * 0 = 1, a positive turn about y, which carries +z toward
        // +x.
        const float side = now.z * want.x - now.x * want.z >= 0.0f ? 1.0f : -1.0f;
        next = glm::angleAxis(side * step, glm::vec3(0, 1, 0)) * now;
    }
    transform().setRotation(engine::Transform::lookRotation(next));
}

void MatePlayer::onCollisionEnter(const engine::Collision& collision) {
    if (!ballController || ballController->levePassed || ballController->leveFailed) return;
    // While the last holder still has the ball at his feet, a touch by this mate does not count as
    // a reception.
    if (PlayerController* last = ballController->playerhavingBall.get(); last && last->PlayerwithBall == 1) return;
    if (!collision.collider || !collision.compareTag("ball")) return;

    // Chosen before the height test because both the header and the foot reception aim at it.
    targetTrans = findNearestMatePlayer1();
    if (ballPosition().y >= kHeaderHeight) {
        if (pm) pm->targetedMate = nullptr;
        FindNearestOpponents();
        return;
    }
    // Further contacts during the same possession stop here, so the reception below runs once.
    if (PlayerwithBall != 0) return;
    if (pm) {
        MatePlayer* target = targetTrans ? targetTrans->get<MatePlayer>() : nullptr;
        pm->targetedMate = entity().compareTag("Player") ? target : nullptr;
    }
    // Must be cleared before the next test, since IsTargetVisible refuses a mate that is already
    // in position.
    playerTookPosition = false;
    if (IsTargetVisible() && ballPositionleg)
        TakingPosition(ballPositionleg->transform());
    else
        ballController->StateChangeToGrab(this, transform());
    PlayerwithBall = 1;
    isTracking = false;
    // Keeps the carried ball from colliding with its carrier. OnKickBall starts the wait that
    // switches the collider on again.
    if (mycollider) mycollider->setEnabled(false);
    // A reception at the foot makes the next aimed header available again.
    headBall = false;
    CatchAndHit();
    if (animController) animController->SetPlayerwithballAnimations(PlayerwithBall);
    FindAndFollow(8.0f);
}

// Tests turn state, range, facing and ball reach, but not whether a defender stands in between. A
// target 20 away with a facing of 0.7 passes if the ball is nearer than 1.28; at 26 away it fails
// whatever the facing.
bool MatePlayer::IsTargetVisible() const {
    if (playerTookPosition || !isTurn || !targetTrans) return false;
    const glm::vec3 me = transform().position();
    const glm::vec3 toTarget = targetTrans->transform().position() - me;
    if (glm::length(toTarget) > kAimRange) return false;
    if (glm::dot(transform().forward(), KickRules::safeNormalize(toTarget)) < kAimFacing) return false;
    return glm::distance(ballPosition(), me) < kFootReach;
}

// Hands the ball to the given socket and fixes the mate in place. The guards come before any state
// change, so a refused call leaves the dribble as it was.
void MatePlayer::TakingPosition(engine::Transform& socket) {
    if (!ballController) return;
    if (glm::distance(ballPosition(), transform().position()) > kFootReach) return;
    if (ballController->leveFailed || ballController->levePassed) return;
    ballController->BeforeTakingPos(socket);
    playerTookPosition = true;
    // Also keeps onFrame from taking position again on the next frame.
    isFollowing = false;
    PlayerwithBall = 0;
    if (animController) animController->SetPlayerwithballAnimations(0);
    CalculateAndRotateAimTowordsTarget();
    startRoutine(waitToFireEvent());
}

void MatePlayer::CalculateAndRotateAimTowordsTarget() {
    if (!AimCanvas) return;
    if (targetTrans) {
        const glm::vec3 dir = flat(targetTrans->transform().position() - AimCanvas->transform().position());
        // Without a horizontal distance there is no direction to build a rotation from, so the
        // canvas keeps the one it has. It is still shown, as it is when there is no target.
        if (glm::length(dir) > 1e-5f) AimCanvas->transform().setRotation(engine::Transform::lookRotation(dir));
    }
    AimCanvas->setActive(true);
}

engine::Routine MatePlayer::waitToFireEvent() {
    // The short delay lets the caller finish its own state changes before the controller announces
    // the position.
    co_await engine::waitSeconds(0.1);
    if (ballController) ballController->OnPlayerTakingPosition(transform());
}

void MatePlayer::FindAndFollow(float radius) {
    auto* physics = runtime().module<engine::PhysicsModule>();
    // An empty layer mask can match no defender, so the query is skipped.
    if (!physics || opponent == 0) return;
    for (engine::Collider* c : physics->overlapSphere(transform().position(), radius, opponent)) {
        if (OpponentScript* defender = ownerOf<OpponentScript>(&c->entity())) sendAfterBall(*defender);
    }
}

void MatePlayer::BallGrabed(PlayerController* receiver, engine::Transform&) {
    // A wait left running could wake after the ball is loose again and start a chase that belongs
    // to an earlier kick.
    stopPendingWait();
    if (navMeshAgent) navMeshAgent->setSpeed(6.0f);
    // Everyone except the receiver goes back to zone play; the receiver's own flags are set by its
    // reception.
    if (receiver != this) {
        isFollowing = false;
        isTracking = true;
    } else if (hasKey) {
        collectKey();
    }
}

void MatePlayer::OnTakingPositionEvent() {
    takePosition = true;
    stopPendingWait();
    isFollowing = false;
    // Making its own position the destination ends the run in progress.
    if (navMeshAgent) navMeshAgent->setDestination(transform().position());
    if (!playerTookPosition) {
        if (animController) animController->RunningPose(true);
        // Freezes the running pose in mid-stride. An intercept run or the level's end sets the
        // speed back to 1.
        if (engine::Animator* a = animator()) a->setSpeed(0.0f);
    } else if (ballPosition().y < kHeaderHeight && animController) {
        animController->KickAnimation(true);
    }
    if (isTracking) {
        isTracking = false;
        if (navMeshAgent) navMeshAgent->setAcceleration(20.0f);
    }
}

void MatePlayer::RuningWithBallForce(int dir) {
    // Repeating the sweep at each push of the dribble also alerts defenders the carrier has come
    // near since his reception.
    FindAndFollow(8.0f);
    PlayerController::RuningWithBallForce(dir);
}

void MatePlayer::ForceTurn() {
    PlayerController::ForceTurn();
    FindAndFollow(8.0f);
}

void MatePlayer::OnExitWaving() {
    if (animController) animController->Waving(false);
}

// ---- pass target and tracking ----

engine::Entity* MatePlayer::findNearestMatePlayer1() {
    if (!goaltrans) return targetTrans.get();
    const glm::vec3 me = transform().position();
    const glm::vec3 goal = goaltrans->transform().position();
    const float a = glm::distance(me, goal);
    if (a < 30.0f) return goaltrans.get();

    auto* physics = runtime().module<engine::PhysicsModule>();
    if (!physics) return goaltrans.get();
    // In each group the candidate nearest the goal wins: the pass that gains most ground.
    engine::Entity* inCone = nullptr;
    engine::Entity* outOfCone = nullptr;
    // These start values are not compared with anything: the null test on the matching pointer
    // comes first.
    float inConeGoal = 0.0f, outOfConeGoal = 0.0f;
    for (engine::Collider* c : physics->overlapSphere(me, 50.0f, players)) {
        MatePlayer* mate = ownerOf<MatePlayer>(&c->entity());
        // A collider without a MatePlayer above it still counts as a candidate, through its own
        // entity.
        engine::Entity* candidate = mate ? &mate->entity() : &c->entity();
        // The sphere is centred on this mate, so its own colliders turn up in the result.
        if (candidate == &entity() || mate == this) continue;
        const glm::vec3 pos = candidate->transform().position();
        const float m = glm::distance(me, pos);
        const float l = glm::distance(goal, pos);
        if (!(l < a) || !(m > 12.0f)) continue;
        if (IsInputLiesInRange(pos)) {
            if (!inCone || l < inConeGoal) inCone = candidate, inConeGoal = l;
        } else if (!outOfCone || l < outOfConeGoal) {
            outOfCone = candidate, outOfConeGoal = l;
        }
    }
    if (inCone) return inCone;
    if (outOfCone) return outOfCone;
    return goaltrans.get();
}

bool MatePlayer::IsInputLiesInRange(const glm::vec3& playerPos) const {
    const glm::vec3 u = KickRules::safeNormalize(playerPos - transform().position());
    return KickRules::angleDegrees(u, transform().forward()) < kConeDegrees;
}

void MatePlayer::TrackTheBall() {
    if (!navMeshAgent) return;
    const glm::vec3 me = transform().position();
    const glm::vec3 ball = ballPosition();
    const glm::vec3 aim = glm::distance(ball, me) < 12.0f && goaltrans ? goaltrans->transform().position() : ball;
    // The destination is just 0.3 ahead and is renewed every tracking frame, so the mate drifts
    // along instead of running to the ball.
    const glm::vec3 p = me + 0.3f * KickRules::safeNormalize(aim - me);
    float x = p.x;
    if (p.x < static_cast<float>(myZone.xDown))
        x = static_cast<float>(myZone.xDown);
    else if (p.x > static_cast<float>(myZone.xUp))
        x = static_cast<float>(myZone.xUp);
    // The clamp needs zRight to be no greater than zLeft. On x, a mate at 19.9 heading for 20.2 in
    // a zone ending at 20 is held at 20.
    const float z = std::clamp(p.z, static_cast<float>(myZone.zRight), static_cast<float>(myZone.zLeft));
    navMeshAgent->setDestination(glm::vec3(x, p.y, z));
}

// ---- the kick, intercepts and deflections ----

void MatePlayer::OnKickBall(glm::vec3 finalPos) {
    takePosition = false;
    if (navMeshAgent) navMeshAgent->setSpeed(6.5f);
    // Applies to the kicker alone. Afterwards he goes through the same line test as every other
    // mate, so he can run after his own kick.
    if (playerTookPosition) {
        isFollowing = false;
        playerTookPosition = false;
        PlayerwithBall = 0;
        // No longer facing a target with the ball: without this a kicker who had turned before
        // taking position found his own kick still at his feet as he ran after it and took
        // position on it again. He must receive the ball again first.
        isTurn = false;
        if (AimCanvas) AimCanvas->setActive(false);
        startRoutine(waitToKick());
    }
    PlayerLiesIntrajectory(finalPos);
}

engine::Routine MatePlayer::waitToKick() {
    // Gives the ball time to leave the foot; with the collider on at once, the departing ball
    // could count as a new reception.
    co_await engine::waitSeconds(0.15);
    if (mycollider) mycollider->setEnabled(true);
}

// Splits the mates after a kick: those near the line run to the returned point, the others resume
// zone play. A mate 3.5 from the line waits 3.5 / 7 = 0.5 seconds before it turns to chasing the
// ball.
void MatePlayer::PlayerLiesIntrajectory(const glm::vec3& finalpos) {
    const auto [d, point] = DistanceOfPlayerFromBallTrajectory(ballPosition(), finalpos, transform().position());
    if (d < DistanceRange) {
        FurthererestPlayer();
        if (engine::Animator* a = animator()) a->setSpeed(1.0f);
        if (navMeshAgent) navMeshAgent->setDestination(point);
        startInterceptWait(d / kRunnerSpeed);
    } else {
        isTracking = true;
        if (navMeshAgent) navMeshAgent->setAcceleration(15.0f);
    }
}

void MatePlayer::FurthererestPlayer() {
    if (!pm) return;
    const float distance = glm::distance(transform().position(), ballPosition());
    // Keeps a running maximum shared through the manager. The strict comparison leaves the earlier
    // mate in place on a tie.
    if (distance > pm->distanceFromBall) {
        pm->FurtherestPlayer = this;
        pm->distanceFromBall = distance;
    }
}

void MatePlayer::NearestPlayerMovePridection(glm::vec3 endpoint) {
    const glm::vec3 ball = ballPosition();
    const auto [d, point] = DistanceOfPlayerFromBallTrajectory(ball, endpoint, transform().position());
    // Beyond 7 from the ball the mate runs to the new line; nearer than that, it chases directly
    // with no wait.
    if (glm::distance(transform().position(), ball) > 7.0f) {
        if (navMeshAgent) navMeshAgent->setDestination(point);
        startInterceptWait(d / kRunnerSpeed);
    } else {
        isFollowing = true;
    }
}

void MatePlayer::startInterceptWait(float time) {
    runtime().emit("interceptWait", {{"player", entity().name()}, {"seconds", static_cast<double>(time)}});
    // An older wait keeps running: only the newest one is remembered, and stopped, by a new phase.
    playerCoroutine = startRoutine(WaitToReach0(time));
}

void MatePlayer::stopPendingWait() {
    if (playerCoroutine) stopRoutine(playerCoroutine);
    // Zero stands for no remembered wait, so a second call does nothing.
    playerCoroutine = 0;
}

engine::Routine MatePlayer::WaitToReach0(float time) {
    co_await engine::waitSeconds(time);
    // A ball still loose when the run time is up is chased, and a leftover kick pose is dropped
    // first. If someone has it, the mate returns to its zone unless it is holding a pose or
    // position.
    if (!ballController || !ballController->isballGrabed) {
        if (engine::Animator* a = animator(); a && a->getBool("kick") && animController)
            animController->KickAnimation(false);
        isFollowing = true;
    } else {
        engine::Animator* a = animator();
        if (!(a && a->getBool("runingpose")) && !playerTookPosition) isTracking = true;
    }
}

void MatePlayer::UpdateOnHurdleCollision(glm::vec3 dir) {
    const glm::vec3 ball = ballPosition();
    // The deflection is taken as a displacement from the ball, so the line ends at ball + dir.
    // There is no range test here, and a distant mate sets off too.
    const auto [d, point] = DistanceOfPlayerFromBallTrajectory(ball, ball + dir, transform().position());
    if (engine::Animator* a = animator()) a->setSpeed(1.0f);
    if (navMeshAgent) navMeshAgent->setDestination(point);
    startInterceptWait(d / kRunnerSpeed);
}

// ---- headers ----

void MatePlayer::collectKey() {
    // Cleared before the controller is told, so one key cannot be collected twice.
    hasKey = false;
    if (ballController) ballController->CollectKey();
}

// Chooses between two headers. Pressure from a defender within 7 together with a target in the
// cone and nearer than 15 gives an aimed one, which stops play for the user's kick; otherwise the
// ball is just nudged on.
void MatePlayer::FindNearestOpponents() {
    int defenders = 0;
    if (auto* physics = runtime().module<engine::PhysicsModule>(); physics && opponent != 0) {
        for (engine::Collider* c : physics->overlapSphere(transform().position(), 7.0f, opponent)) {
            if (OpponentScript* defender = ownerOf<OpponentScript>(&c->entity())) {
                sendAfterBall(*defender);
                // Counts colliders, so a defender with two is counted twice; the choice below
                // depends on there being at least one.
                ++defenders;
            }
        }
    }
    const bool aimed = defenders > 0 && !headBall && targetTrans && ballPositionhead &&
                       IsInputLiesInRange(targetTrans->transform().position()) &&
                       glm::distance(targetTrans->transform().position(), transform().position()) < 15.0f;
    if (aimed) {
        if (animController) animController->HeadShoot(true);
        OnHead(ballPositionhead->transform());
        // Blocks a second aimed header in a row; until the next foot reception a high ball gets
        // the standing kind.
        headBall = true;
        if (hasKey) collectKey();
        runtime().emit("header", {{"player", entity().name()}, {"kind", std::string("aimed")}});
        return;
    }
    engine::Animator* a = animator();
    if (animController && !(a && a->getBool("stangingHead"))) animController->StandingHead(true);
    AddforceStandingHead(5.5f);
    if (hasKey) collectKey();
    if (animController) animController->SetPlayerwithballAnimations(PlayerwithBall);
    runtime().emit("header", {{"player", entity().name()}, {"kind", std::string("standing")}});
}

// Takes position as TakingPosition does, but at the head socket and without the foot-reach test,
// which a ball at head height could fail.
void MatePlayer::OnHead(engine::Transform& socket) {
    stopPendingWait();
    isTracking = false;
    isFollowing = false;
    playerTookPosition = true;
    PlayerwithBall = 0;
    if (animController) animController->SetPlayerwithballAnimations(0);
    if (ballController) ballController->BeforeTakingPos(socket);
    startRoutine(waitToFireEvent());
    CalculateAndRotateAimTowordsTarget();
    // Comes back on through OnKickBall, which starts that wait because playerTookPosition is set
    // here.
    if (mycollider) mycollider->setEnabled(false);
}

// ---- the level's end ----

void MatePlayer::OnFial() {
    fail = true;
    if (engine::Animator* a = animator()) a->setFloat("Speed", 0.0f);
}

void MatePlayer::OnLevelPassed() {
    if (AimCanvas && AimCanvas->activeSelf()) AimCanvas->setActive(false);
    // The pose may still be frozen at speed 0, and the run to the celebration spot needs it
    // moving.
    if (engine::Animator* a = animator()) a->setSpeed(1.0f);
    Celebrate();
}

void MatePlayer::Celebrate() {
    // Without a manager the value 5 lies past the last permitted index, 4, so the mate simply
    // stays where it is.
    const int k = pm ? pm->currentCelePlayer : 5;
    const CeleBrationData* data = pm ? pm->data.get() : nullptr;
    if (k > 4 || !data || k >= static_cast<int>(data->celeBrationPositions.size())) {
        if (navMeshAgent) navMeshAgent->setDestination(transform().position());
        return;
    }
    const glm::vec3 spot = data->celeBrationPositions[static_cast<std::size_t>(k)];
    if (navMeshAgent) navMeshAgent->setDestination(spot);
    // Moves on to the next spot, so that the next mate to call this does not get the same one.
    pm->currentCelePlayer += 1;
    runtime().emit("celebrationSpot", {{"player", entity().name()}, {"spot", static_cast<long long>(k)}});
    // The arrival is timed, not detected: a spot 13 away gives 13 / 6.5 = 2 seconds.
    startRoutine(WaitToReach(glm::distance(transform().position(), spot) / kCelebrationSpeed));
}

engine::Routine MatePlayer::WaitToReach(float time) {
    co_await engine::waitSeconds(time);
    setDesToCele();
}

void MatePlayer::setDesToCele() {
    if (!navMeshAgent || !navMeshAgent->enabled()) return;
    navMeshAgent->setDestination(transform().position());
    glm::vec3 euler = transform().eulerAngles();
    // A fixed heading makes all celebrating mates face the same way, whatever direction they
    // arrived from.
    euler.y = -90.0f;
    transform().setEulerAngles(euler);
    if (animController) animController->CeleBrate();
}

std::vector<engine::RequiredReference> MatePlayer::requiredReferences() const {
    // The base class's list comes first and is extended, so its own requirements still apply.
    auto refs = PlayerController::requiredReferences();
    refs.insert(refs.end(), {{"ballPositionleg", ballPositionleg},
                             {"ballPositionhead", ballPositionhead},
                             {"mycollider", mycollider},
                             {"AimCanvas", AimCanvas}});
    return refs;
}

}  // namespace velmora
