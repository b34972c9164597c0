/*
 * Turns the ball about the cross product of a reference axis and its latest displacement, at a
 * rate taken from its rigidbody's speed. onFrame samples the position and onLateFrame compares it
 * with the previous sample, so the two work as a pair within a frame. Both stand idle while
 * isFreez is set, which lasts from a taken position to the next kick. The drawn line chooses the
 * reference axis.
 */
#include "game/cameras/BallRotator.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "game/ball/BallController.h"
#include "game/ball/LineRendererScript.h"

namespace velmora {

namespace {
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};
}

glm::vec3 BallRotator::CalculateRotationAxis(int dir) {
    if (dir > 0) return {-1.0f, 0.0f, 0.0f};
    if (dir < 0) return {1.0f, 0.0f, 0.0f};
    return kUp;
}

// With the default factor of 500, a ball at 2 units per second turns 1000 degrees per second; at 1
// or below the rate is exactly 0, which onLateFrame treats as no turn.
float BallRotator::spinRate(float ballSpeed) const { return ballSpeed > 1.0f ? ballSpeed * speed : 0.0f; }

void BallRotator::onEnable() {
    subscriptions().add(BallController::onGrabtheball, this, &BallRotator::BallGrabed);
    subscriptions().add(BallController::OntakingPosition, this, &BallRotator::OnPosition);
    subscriptions().add(BallController::kickEvent, this, &BallRotator::OnKick);
    subscriptions().add(LineRendererScript::OnLineDrawn, this, &BallRotator::OnFingerUp);
}

void BallRotator::BallGrabed(PlayerController*, engine::Transform&) { RotationAxis = kUp; }
void BallRotator::OnPosition(engine::Transform&) { isFreez = true; }
void BallRotator::OnKick(glm::vec3) { isFreez = false; }

void BallRotator::OnFingerUp(glm::vec3, float curveDir, float) {
    // A curve of 0.9 becomes 0 and picks the up axis, while -1.5 becomes -1 and picks +x.
    RotationAxis = CalculateRotationAxis(static_cast<int>(curveDir));  // truncates toward zero
}

void BallRotator::onFrame() {
    if (!isFreez) P = transform().position();
}

void BallRotator::onLateFrame() {
    if (isFreez) return;
    move = P - lastP;
    const float rate = spinRate(rb ? glm::length(rb->velocity()) : 0.0f);
    // For travel along +z, the up reference gives an axis along +x, a forward roll; the reference
    // (-1, 0, 0) gives +y, a sideways spin.
    const glm::vec3 axis = glm::cross(RotationAxis, move);
    // No displacement (or motion along the reference axis) leaves no axis to turn about.
    if (rate > 0.0f && glm::dot(axis, axis) > 1e-12f)
        transform().rotateAround(transform().position(), axis, rate * static_cast<float>(runtime().time().delta));
    lastP = P;
}

}  // namespace velmora
