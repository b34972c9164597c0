/*
 * Links the net's cloth to the ball and to goals. onEnable decides by device memory: below the
 * limit it switches the cloth off and returns before subscribing, so no ball event reaches this
 * net. Otherwise one handler gives the cloth a capsule shaped like the ball's collider and the
 * other pushes the cloth briefly.
 */
#include "game/level/NetScript.h"

#include <algorithm>

#include "engine/cloth/Cloth.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/platform/Log.h"
#include "game/ball/BallController.h"

namespace velmora {

void NetScript::onEnable() {
    const int memory = runtime().app().systemMemoryMB();
    engine::Log::info("Total RAM on device: " + std::to_string(memory) + " MB");
    if (memory < kMinMemoryMB) {
        if (cloth) cloth->setEnabled(false);
        return;
    }
    // The net only moves for the ball: asleep while the ball is out of reach, awake to billow.
    if (cloth) cloth->sleepsOutOfReach = true;
    subscriptions().add(BallController::getcollider, this, &NetScript::AssignCollider);
    subscriptions().add(BallController::Onpassed, this, &NetScript::Paased);
}

void NetScript::AssignCollider(engine::CapsuleCollider* ballCollider) {
    if (!cloth || !ballCollider) return;
    engine::ClothCapsule capsule;
    capsule.entity = &ballCollider->entity();
    const glm::vec3 scale = ballCollider->transform().lossyScale();
    // One factor serves radius and height: a scale of (1, 2, 1) turns radius 0.5 into 1.0, so an
    // uneven scale enlarges the capsule instead of leaving part of the ball outside it.
    const float widest = std::max(scale.x, std::max(scale.y, scale.z));
    capsule.radius = ballCollider->radius() * widest;
    capsule.height = ballCollider->height() * widest;
    switch (ballCollider->axis()) {
        case engine::CapsuleCollider::Axis::X: capsule.axis = engine::ClothCapsule::Axis::X; break;
        case engine::CapsuleCollider::Axis::Z: capsule.axis = engine::ClothCapsule::Axis::Z; break;
        default: capsule.axis = engine::ClothCapsule::Axis::Y; break;
    }
    capsule.center = ballCollider->center();
    cloth->setCapsules({capsule});
}

void NetScript::Paased() {
    if (!cloth) return;
    // Assigned, not added, so repeated goals do not stack; endPush sets it back to zero.
    cloth->externalAcceleration = glm::vec3(1.0f, 0.0f, 0.0f) * kGoalPush;
    startRoutine(endPush());
}

engine::Routine NetScript::endPush() {
    co_await engine::waitSeconds(kGoalPushSeconds);
    if (cloth) cloth->externalAcceleration = glm::vec3(0.0f);
}

}  // namespace velmora
