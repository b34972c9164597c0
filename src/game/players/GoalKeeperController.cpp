/*
 * Runs the goalkeeper through flags that ball events set and onFrame reads. A kick stores its
 * target, frees the ball and is sorted into shot, rush or neither. While the ball is free, each
 * frame measures him against the line from ball to target, then dives or shuffles at a shot, and
 * chases or shuffles at a loose ball. Touching the ball can lead to catchBall, which pins it to
 * his hand and calls the ball controller's failure function. A pass, a failure or a catch ends the
 * per-frame work, and nothing here clears those three flags.
 */
#include "game/players/GoalKeeperController.h"

#include "engine/render/Camera.h"
#include "game/effects/EmojiDilaugeScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "game/ball/BallController.h"
#include "game/ball/KickRules.h"
#include "game/players/PlayerController.h"
#include "game/players/TurnRules.h"

namespace velmora {

namespace {

constexpr float kStillSpeed = 0.1f;     // sideways speed below which his run reads as a shuffle
constexpr float kChaseReach = 7.0f;     // a loose ball this near is chased
constexpr float kDiveReach = 15.0f;     // a shot this near may draw a dive
constexpr float kDiveMinLine = 0.3f;    // nearer to the shot's line than this he stays on his feet
constexpr float kShuffleLine = 0.5f;    // within this of the shot's line he shuffles across
constexpr float kHighCatch = 2.5f;      // catch heights from here on use the mid catch
constexpr float kDefenderScan = 15.0f;  // radius searched for defenders covering the lane
constexpr float kLaneWidth = 10.0f;     // a defender this near to the ball-to-goal line covers it
constexpr int kLaughState = 5;          // emoji states: the first five are unhappy faces, then laugh
constexpr int kUnhappyStates = 5;

}  // namespace

void GoalKeeperController::onStart() {
    mainCamera = engine::Camera::main();
    // Overwrites a home point put in the field before start; the kick classes and both movement
    // limits are measured from this one.
    mainPosition = {-1.15f, -0.13f, -25.3f};
}

void GoalKeeperController::onEnable() {
    subscriptions().add(BallController::kickEvent, this, &GoalKeeperController::OnKick);
    subscriptions().add(BallController::onGrabtheball, this, &GoalKeeperController::OnBallGrab);
    subscriptions().add(BallController::OntakingPosition, this, &GoalKeeperController::OnPlayerTookPosition);
    subscriptions().add(BallController::Onpassed, this, &GoalKeeperController::OnLevelPass);
    subscriptions().add(BallController::Onfailed, this, &GoalKeeperController::onlevelFailed);
}

glm::vec3 GoalKeeperController::ballPosition() const {
    return ballTransform ? ballTransform->transform().position() : glm::vec3(0.0f);
}

void GoalKeeperController::setBool(const char* name, bool value) {
    if (anim) anim->setBool(name, value);
}

void GoalKeeperController::stand() {
    // Making his own position the destination ends the current run without stopping the agent, so
    // a later setDestination still moves him.
    if (agent) agent->setDestination(transform().position());
}

void GoalKeeperController::onFrame() {
    // Leaving before the animator update freezes the two velocity values, which is why
    // onlevelFailed zeroes them itself.
    if (isPassed || grabball || failed) return;
    const glm::vec3 v = agent ? agent->velocity() : glm::vec3(0.0f);
    if (anim) {
        // One axis at a time is sent: a velocity of (3, 0, 2) gives velocityX 0 and velocityY 3,
        // while (0.05, 0, 2) gives velocityX 2 and velocityY 0. Only velocityX keeps its sign.
        const bool across = std::fabs(v.x) > kStillSpeed;
        anim->setFloat("velocityX", across ? 0.0f : v.z);
        anim->setFloat("velocityY", across ? std::fabs(v.x) : 0.0f);
    }
    if (!isBallFree || !ballTransform) return;
    const glm::vec3 ball = ballPosition();
    const auto [lineDistance, point] =
        PlayerController::DistanceOfPlayerFromBallTrajectory(ball, _endPoint, transform().position());
    const float ballDistance = glm::distance(transform().position(), ball);
    if (isKicedInGoal)
        shotRule(ballDistance, lineDistance, point);
    else
        looseBallRule(point, ballDistance);
}

void GoalKeeperController::OnKick(glm::vec3 endPoint) {
    _endPoint = endPoint;
    isBallFree = true;
    // From home x = -1.15, a target 3 m away towards larger x is a shot, and one 4 m away towards
    // smaller x is a rush if no defender covers. A target 8 m away on the larger side, or one at
    // exactly home x, is neither.
    const float fromHome = glm::distance(mainPosition, endPoint);
    if (fromHome < kShotReach && endPoint.x > mainPosition.x) {
        isKicedInGoal = true;
    } else if (fromHome < kRushReach && endPoint.x < mainPosition.x && !DefenderArround()) {
        isFollowing = true;
        if (agent) {
            agent->setAngularSpeed(360.0f);
            agent->setSpeed(5.0f);
        }
    }
    runtime().emit("keeperRead", {{"class", isKicedInGoal ? "shot" : isFollowing ? "rush" : "neither"}});
}

bool GoalKeeperController::DefenderArround() const {
    auto* physics = runtime().module<engine::PhysicsModule>();
    // Without physics or a goal the answer is "no defender", which lets him rush.
    if (!physics || !goalTrans) return false;
    const glm::vec3 keeper = transform().position();
    const glm::vec3 ball = ballPosition();
    const float ballDistance = glm::distance(keeper, ball);
    const glm::vec3 goal = goalTrans->transform().position();
    for (engine::Collider* c : physics->overlapSphere(keeper, kDefenderScan, defenders)) {
        const glm::vec3 p = c->entity().transform().position();
        const float lane = PlayerController::DistanceOfPlayerFromBallTrajectory(ball, goal, p).first;
        // Both tests must hold. With the ball 12 m from him, a defender 8 m away and 4 m off the
        // lane counts, but one 13 m away does not, however close to the lane.
        if (lane < kLaneWidth && glm::distance(keeper, p) < ballDistance) return true;
    }
    return false;
}

void GoalKeeperController::looseBallRule(const glm::vec3& point, float ballDistance) {
    // Tested before the distance, so a chase is not dropped when the ball gets away: once begun at
    // 6.9 m it goes on at 8 m, until a player takes position or the level fails.
    if (isFollowing) {
        turnTowardBall();
        if (agent) agent->setDestination(ballPosition());
    } else if (ballDistance > kChaseReach) {
        if (agent) {
            // With the agent's own turning at 0, his facing comes from turnTowardBall inside
            // shuffleToward, so he sidesteps while watching the ball.
            agent->setAngularSpeed(0.0f);
            agent->setSpeed(3.0f);
        }
        isFollowing = false;
        shuffleToward(point);
    } else {
        if (agent) {
            agent->setAngularSpeed(360.0f);
            agent->setSpeed(5.0f);
        }
        isFollowing = true;  // the chase itself starts next frame
    }
}

void GoalKeeperController::shotRule(float ballDistance, float lineDistance, const glm::vec3& point) {
    const float height = ballPosition().y;
    // The two line limits overlap: at 0.4 m off the line he dives if the ball is near and low
    // enough, and otherwise shuffles. Beyond 0.5 m without a dive he gets no new destination.
    if (ballDistance < kDiveReach && lineDistance > kDiveMinLine && height < kNoDive) {
        isDive = true;
        // Keeps onFrame away from the rules after this, so a kick draws one dive at most; the next
        // OnKick frees the ball again.
        isBallFree = false;
        if (agent) agent->setSpeed(10.0f);
        dir = playerToballDirection(point);
        const bool up = height > kHighDive;
        if (dir == 1)
            setBool(up ? "leftdiveUp" : "leftdive", true);
        else
            setBool(up ? "rightdiveUp" : "rightdive", true);
        const glm::vec3 here = transform().position();
        // Aims 2 m past the point on the dive side, then limits it to -29.3 to -21.3. With dir 1,
        // a point at z = -24 gives -22, and one at -22 gives -20, cut to -21.3.
        const float z = std::clamp(point.z + 2.0f * static_cast<float>(dir), mainPosition.z - kDiveSpan,
                                   mainPosition.z + kDiveSpan);
        if (agent) agent->setDestination({here.x, here.y, z});
        runtime().emit("keeperDive", {{"side", dir}, {"up", up}});
    } else if (lineDistance <= kShuffleLine) {
        shuffleToward(point);
    }
}

void GoalKeeperController::shuffleToward(const glm::vec3& point) {
    const glm::vec3 here = transform().position();
    // Home z of -25.3 allows -27.8 to -22.8, so a point at -21 sends him to -22.8; x and y stay
    // his own, which keeps him on his line.
    const float z = std::clamp(point.z, mainPosition.z - kShuffleSpan, mainPosition.z + kShuffleSpan);
    if (agent) agent->setDestination({here.x, here.y, z});
    turnTowardBall();
}

void GoalKeeperController::turnTowardBall() {
    TurnRules::faceTowards(transform(), ballPosition(), static_cast<float>(runtime().time().delta));
}

int GoalKeeperController::playerToballDirection(const glm::vec3& point) const {
    const glm::vec3 v = KickRules::safeNormalize(point - transform().position());
    return PlayerController::SideOf(v, transform().forward());
}

void GoalKeeperController::onCollisionEnter(const engine::Collision& collision) {
    if (isPassed || !collision.collider || !collision.compareTag("ball")) return;
    if (isDive) {
        // Cleared at the first touch, so the random miss applies once per dive; if the ball
        // touches him again, he catches it.
        isDive = false;
        // After a dive the ball gets past him half of the time.
        if (runtime().random().range(0, 2) == 1) {
            runtime().emit("keeperMissed");
            return;
        }
    }
    catchBall();
}

void GoalKeeperController::catchBall() {
    popEmoji(kLaughState);
    const glm::vec3 ball = ballPosition();
    setBool(ball.y < kHighCatch ? "downcatch" : "midcatch", true);
    grabball = true;
    runtime().emit("keeperCatch", {{"catch", ball.y < kHighCatch ? "down" : "mid"}});
    if (!ballTransform) return;
    engine::Entity& ballEntity = *ballTransform;
    // grabball does not block onCollisionEnter; switching off the ball's colliders is what
    // prevents a second catch.
    for (auto& c : ballEntity.components())
        if (auto* collider = dynamic_cast<engine::Collider*>(c.get())) collider->setEnabled(false);
    if (auto* rb = ballEntity.get<engine::Rigidbody>()) rb->setKinematic(true);
    if (agent) agent->setStopped(true);
    if (handTrans) {
        ballEntity.setParent(handTrans.get(), true);
        // Must follow setParent, because the zero offset is relative to the new parent and puts
        // the ball at the hand's origin.
        ballEntity.transform().setLocalPosition(glm::vec3(0.0f));
    }
    if (auto* ballController = ballEntity.get<BallController>()) {
        // Set before the failure call, so whatever that call runs already sees the ball as held.
        ballController->myCurrentState = BallCurrentState::grabByPlayer;
        ballController->OnFailedFunction();
    }
}

// isBallFree is left alone, so a ball that is still free passes from shotRule to looseBallRule.
void GoalKeeperController::OnBallGrab(PlayerController*, engine::Transform&) { isKicedInGoal = false; }

void GoalKeeperController::OnPlayerTookPosition(engine::Transform&) {
    // He stops where he is rather than going home, and the values below undo a rush's speed of 5
    // and turning of 360.
    stand();
    isKicedInGoal = false;
    isFollowing = false;
    isBallFree = false;
    if (agent) {
        agent->setAngularSpeed(0.0f);
        agent->setSpeed(3.0f);
    }
}

void GoalKeeperController::OnLevelPass() {
    // The upper bound is excluded, so this picks 0 to 4 and cannot pick the laugh, 5.
    popEmoji(runtime().random().range(0, kUnhappyStates));
    isPassed = true;
    if (anim) anim->setTrigger("sad");
    stand();
}

void GoalKeeperController::onlevelFailed() {
    isFollowing = false;
    failed = true;
    stand();
    if (anim) {
        anim->setFloat("velocityX", 0.0f);
        anim->setFloat("velocityY", 0.0f);
        anim->setBool("idle", true);
    }
}

void GoalKeeperController::popEmoji(int state) {
    runtime().emit("keeperEmoji", {{"state", state}});
    engine::Camera* camera = engine::Camera::main();
    if (emojiDilaugeScript && camera)
        emojiDilaugeScript->EmojiePopUp(static_cast<EmojieState>(state), camera->transform());
}

void GoalKeeperController::OnRightDiveEnd() {
    // Both heights are cleared because the clip event does not say which one played; the speed
    // then drops from the dive's 10 to 3.
    setBool("rightdive", false);
    setBool("rightdiveUp", false);
    if (agent) agent->setSpeed(3.0f);
}

void GoalKeeperController::OnLeftDiveEnd() {
    setBool("leftdive", false);
    setBool("leftdiveUp", false);
    if (agent) agent->setSpeed(3.0f);
}

void GoalKeeperController::OnDownCatchDone() { setBool("downcatch", false); }
void GoalKeeperController::OnMidCatchDone() { setBool("midcatch", false); }

// Lets the clip events reach these methods by name, so a renamed entry must be renamed in the
// clips too. The table is built on the first call and shared by all keepers.
const engine::OpTable* GoalKeeperController::operations() const {
    using G = GoalKeeperController;
    static const engine::OpTable table = engine::OpTable::of<G>({
        {"OnRightDiveEnd", &G::OnRightDiveEnd},
        {"OnLeftDiveEnd", &G::OnLeftDiveEnd},
        {"OnDownCatchDone", &G::OnDownCatchDone},
        {"OnMidCatchDone", &G::OnMidCatchDone},
    });
    return &table;
}

std::vector<engine::RequiredReference> GoalKeeperController::requiredReferences() const {
    // emojiDilaugeScript is not listed because popEmoji works without it: the event still goes out
    // and only the bubble is skipped.
    return {{"agent", agent},
            {"ballTransform", ballTransform},
            {"anim", anim},
            {"handTrans", handTrans},
            {"goalTrans", goalTrans}};
}

}  // namespace velmora
