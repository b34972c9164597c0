/*
 * Carries the ball through a shot: a player takes it, lifting the finger turns the drawn line into
 * a kick, fixed steps bend the flight, and contacts decide the level. BeforeTakingPos must have
 * put the ball in the grabByPlayer state, or OnFingerUp ignores the line; Kick sets it free again.
 * curvestrenth is the bend they share, set by a kick, applied by onFixedStep while it is not zero
 * and cleared by a grab. Once levePassed or leveFailed is set, later contacts are ignored.
 */
#include "game/ball/BallController.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "game/ball/KickRules.h"
#include "game/ball/LineRendererScript.h"
#include "game/ball/ScreenRay.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/VibrationsManager.h"
#include "game/players/PlayerController.h"

namespace velmora {

engine::Event<PlayerController*, engine::Transform&> BallController::onGrabtheball;
engine::Event<glm::vec3> BallController::kickEvent;
engine::Event<> BallController::Onpassed;
engine::Event<> BallController::Onfailed;
engine::Event<glm::vec3> BallController::OnExitHurdle;
engine::Event<> BallController::onkeycollect;
engine::Event<engine::CapsuleCollider*> BallController::getcollider;
engine::Event<engine::Transform&> BallController::OntakingPosition;

namespace {

const std::string& tagOf(const engine::Collider* collider) {
    // Static, so the returned reference stays valid when there is no collider.
    static const std::string none;
    return collider ? collider->entity().tag() : none;
}

engine::TraceField vecField(const char* key, const glm::vec3& v) {
    // snprintf never writes past the buffer; very large coordinates would be cut short.
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.3f,%.3f,%.3f", v.x, v.y, v.z);
    return {key, std::string(buf)};
}

}  // namespace

void BallController::onEnable() {
    curvestrenth = 0.0f;
    subscriptions().add(LineRendererScript::OnLineDrawn, this, &BallController::OnFingerUp);
}

void BallController::onStart() { startRoutine(announceCollider()); }

engine::Routine BallController::announceCollider() {
    // Listeners that subscribe within this wait still receive the collider.
    co_await engine::waitSeconds(0.2);
    runtime().emit("getcollider");
    getcollider.raise(capsule.get());
}

void BallController::StateChangeToGrab(PlayerController* receiver, engine::Transform& playerTrans) {
    curvestrenth = 0.0f;
    playerhavingBall = receiver;
    playerWithBall = &playerTrans.entity();
    isballGrabed = true;
    if (rb) rb->drag = 0.35f;
    runtime().emit("onGrabtheball", {{"player", playerTrans.entity().name()}});
    // Raised last, so listeners already see the new holder, the cleared curve and the grab flag.
    onGrabtheball.raise(receiver, playerTrans);
}

void BallController::BeforeTakingPos(engine::Transform& parent) {
    // The body turns kinematic before it is parented, so that physics does not pull it away from
    // the player; the zero local position then puts it at the parent's origin.
    if (rb) rb->setKinematic(true);
    myCurrentState = BallCurrentState::grabByPlayer;
    entity().setParent(&parent.entity(), true);
    transform().setLocalPosition(glm::vec3(0.0f));
}

void BallController::OnPlayerTakingPosition(engine::Transform& playerTrans) {
    playerWithBall = &playerTrans.entity();
    curvestrenth = 0.0f;
    isballGrabed = true;
    runtime().emit("OntakingPosition", {{"player", playerTrans.entity().name()}});
    OntakingPosition.raise(playerTrans);
}

void BallController::ApplayAlitBitofForce(const glm::vec3& dir, float strength) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->OnHit();
    // While the ball is free, a non-zero value makes onFixedStep run its curve step, here with the
    // kickPos and targetPoint of the last kick.
    curvestrenth = 1.0f;
    if (rb) {
        rb->setKinematic(true);
        rb->setKinematic(false);
        rb->addForce(dir * strength, engine::ForceMode::Impulse);
    }
}

void BallController::OnFailedFunction() {
    // A level already passed cannot be turned into a failed one.
    if (levePassed) return;
    leveFailed = true;
    failed();
}

void BallController::CollectKey() {
    engine::Log::info("key collected Playercontroller");
    runtime().emit("onkeycollect");
    onkeycollect.raise();
}

bool BallController::IsPlayerTookPosition() const { return playerhavingBall && playerhavingBall->playerTookPosition; }

float BallController::GetVelocity() const { return rb ? glm::length(rb->velocity()) : 0.0f; }

void BallController::passed() {
    runtime().emit("Onpassed");
    Onpassed.raise();
}

void BallController::failed() {
    runtime().emit("Onfailed");
    Onfailed.raise();
}

void BallController::onCollisionEnter(const engine::Collision& collision) {
    // The first result stands: a ball bouncing from the goal into a boundary does not also fail
    // the level.
    if (levePassed || leveFailed) return;
    const std::string& tag = tagOf(collision.collider);
    if (tag == "goal") {
        engine::Log::info("Level Passed");
        // Set before the event is raised, so a listener that leads back into OnFailedFunction
        // finds the level decided.
        levePassed = true;
        VibrationsManager::Instance().LightImpact();
        curvestrenth = 0.0f;
        passed();
    }
    if (tag == "boundry" || tag == "fail") {
        curvestrenth = 0.0f;
        leveFailed = true;
        failed();
    }
    if (tag == "ground" && isLoftedcurve) {
        if (AudioManager* audio = AudioManager::instance.get()) audio->OnHit();
        // Cleared at the first touch of the ground, so later bounces wake nobody until a lofted
        // kick or a pole sets it again.
        isLoftedcurve = false;
        wakePlayersNear(transform().position());
    }
    // After striking a pole, even a low shot wakes nearby players when it next lands.
    if (tag == "pole") isLoftedcurve = true;
}

void BallController::onCollisionExit(const engine::Collision& collision) {
    if (tagOf(collision.collider) != "hurdle") return;
    const glm::vec3 v = rb ? rb->velocity() : glm::vec3(0.0f);
    const float speed = glm::length(v);
    runtime().emit("OnExitHurdle");
    // Listeners get a direction of length 1: a velocity of (3, 0, 4) has speed 5 and gives (0.6,
    // 0, 0.8). A ball almost at rest gives the zero vector, which avoids dividing by zero.
    OnExitHurdle.raise(speed > 1e-5f ? v / speed : glm::vec3(0.0f));
}

// Handles goals and boundaries whose colliders are triggers, under the same first-result rule as
// solid contacts.
void BallController::onTriggerEnter(engine::Collider& other) {
    if (levePassed || leveFailed) return;
    const std::string& tag = other.entity().tag();
    if (tag == "boundry") {
        leveFailed = true;
        failed();
    } else if (tag == "goal") {
        engine::Log::info("Level Passed");
        curvestrenth = 0.0f;
        levePassed = true;
        passed();
    }
}

void BallController::wakePlayersNear(const glm::vec3& point) {
    auto* physics = runtime().module<engine::PhysicsModule>();
    if (!physics) return;
    // The players mask narrows the search within 7 units, and colliders whose own entity has no
    // PlayerController are skipped.
    for (engine::Collider* c : physics->overlapSphere(point, 7.0f, players)) {
        if (auto* player = c->entity().get<PlayerController>()) player->WakeForLandingBall();
    }
}

// Every early return leaves the ball held, so another line can be drawn. The target is the scene
// point under the pointer as the finger lifts, not a point of the line itself.
void BallController::OnFingerUp(glm::vec3 curvemidPoint, float curveDir, float linelength) {
    if (myCurrentState != BallCurrentState::grabByPlayer) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const auto hit = rayFromScreen(runtime(), *camera, runtime().input().pointerPosition());
    if (!hit) return;
    targetPoint = hit->point;

    engine::Entity* kicker = playerWithBall.get();
    // Range is judged from the position and facing of the kicker's first child, not from the
    // kicker.
    engine::Entity* pivot = kicker ? kicker->child(0) : nullptr;
    if (!pivot) return;
    if (!KickRules::inKickRange(targetPoint, pivot->transform().position(), pivot->transform().forward(), cutOff)) {
        runtime().emit("kickOutOfRange", {vecField("target", targetPoint)});
        return;
    }

    // The order matters: the line sets the bend, the shot's rules may cancel it, and Kick then
    // reads the result for the lift. The shot's drag likewise replaces the one set at the grab.
    curvestrenth = curveDir;
    const KickRules::Shot shot = KickRules::shotFor(linelength, hit->tag);
    if (shot.curveCancelled) curvestrenth = 0.0f;
    if (shot.raiseTarget) targetPoint.y = 10.0f;
    if (rb) rb->drag = shot.drag;
    Kick(targetPoint, curvemidPoint, curveDir, shot.length);
}

void BallController::Kick(const glm::vec3& strightTarget, const glm::vec3& curveTarget, float curveDir,
                          float forceMultiplier) {
    // Taken before the ball moves, because onFixedStep measures the curve from this point.
    kickPos = transform().position();
    // A kinematic body does not respond to forces, so this has to come before the impulse below.
    if (rb) rb->setKinematic(false);
    isballGrabed = false;
    myCurrentState = BallCurrentState::free;
    entity().setParent(nullptr, true);

    // A curved shot sets off towards the line's middle point and is bent by onFixedStep; a curve
    // of exactly 0 aims straight at the target.
    const glm::vec3 aim = curveDir == 0.0f ? strightTarget : curveTarget;
    runtime().emit("kickEvent",
                   {vecField("target", strightTarget), {"curve", curveDir}, {"strength", forceMultiplier}});
    // Listeners receive the straight target even for a curved shot, and they run before the
    // impulse is applied.
    kickEvent.raise(strightTarget);

    const KickRules::Lift lift = KickRules::liftFor(forceMultiplier, aim.y, curvestrenth);
    // Lets the next ground contact wake the players near the landing point.
    if (lift.lofted) isLoftedcurve = true;
    if (rb)
        rb->addForce(KickRules::impulse(transform().position(), aim, forceMultiplier, force, lift.lift),
                     engine::ForceMode::Impulse);
}

void BallController::onFixedStep() {
    // Comparing with exactly zero works because the bend is switched off by assigning 0, not by
    // fading it out.
    if (myCurrentState != BallCurrentState::free || curvestrenth == 0.0f || !rb) return;
    auto* physics = runtime().module<engine::PhysicsModule>();
    // Without a physics module, ordinary downward gravity stands in.
    const glm::vec3 gravity = physics ? physics->gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
    const KickRules::CurveStep step =
        KickRules::curveStep(curvestrenth, kickPos, targetPoint, transform().position(), rb->velocity(), gravity);
    if (step.finished) {
        // Ends the bending for the rest of this flight, unless a new push or kick sets the
        // strength again.
        curvestrenth = 0.0f;
        return;
    }
    rb->addForce(step.force, engine::ForceMode::Force);
}

std::vector<engine::RequiredReference> BallController::requiredReferences() const {
    return {{"rb", rb}, {"capsule", capsule}};
}

}  // namespace velmora
