/*
 * Places the camera on each take-position announcement; until the first placement, late frames
 * also look for a ball carrier.
 */
#include "scenes/KickerCamera.h"

#include "engine/core/Runtime.h"
#include "game/BallController.h"
#include "game/PlayerManager.h"

namespace velmora {

void KickerCamera::onEnable() { BallController::OntakingPosition.add(this, &KickerCamera::onTakingPosition); }
void KickerCamera::onDisable() { BallController::OntakingPosition.remove(this, &KickerCamera::onTakingPosition); }

void KickerCamera::onTakingPosition(engine::Transform& kicker) { placeBehind(kicker); }

void KickerCamera::onLateFrame() {
    // An announcement sets the flag too, so this polling stops for good after either route.
    if (placed_) return;
    if (PlayerManager* pm = PlayerManager::Instance.get(); pm && pm->playerWithBall)
        placeBehind(pm->playerWithBall->transform());
}

void KickerCamera::placeBehind(engine::Transform& kicker) {
    engine::Entity* pivot = kicker.entity().child(0);
    const engine::Transform& aim = pivot ? pivot->transform() : kicker;
    glm::vec3 forward = aim.forward();
    forward.y = 0.0f;
    // Flattening a straight up or down aim leaves almost no length, which normalize() cannot
    // handle, so world +x stands in.
    forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : glm::vec3(1, 0, 0);
    const glm::vec3 right(forward.z, 0.0f, -forward.x);
    const glm::vec3 at = aim.position() - forward * tuning.distanceBehind + right * tuning.sideOffset +
                         glm::vec3(0.0f, tuning.height, 0.0f);
    transform().setPosition(at);
    // Yaw is measured from +z: forward (1, 0, 0) gives 90 degrees.
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    transform().setEulerAngles({tuning.pitch, yaw, 0.0f});
    placed_ = true;
}

}  // namespace velmora
