#include "scenes/CelebrationFraming.h"

#include "engine/core/Runtime.h"
#include "game/ball/BallController.h"
#include "game/cameras/CamerController.h"
#include "game/players/CeleBrationData.h"
#include "game/players/PlayerManager.h"

namespace velmora {

void CelebrationFraming::onEnable() {
    subscriptions().add(BallController::Onpassed, this, &CelebrationFraming::OnGoal);
}

void CelebrationFraming::OnGoal() {
    PlayerManager* pm = PlayerManager::Instance.get();
    engine::Entity* scorer = pm ? pm->playerWithBall.get() : nullptr;
    CamerController* director = cameras.get();
    if (!scorer || !director) return;
    engine::Entity& focus = runtime().create("CelebrationFocus", scorer);
    focus.transform().setLocalPosition({0.0f, kChestHeight, 0.0f});
    scorerFocus = &focus;
    // The template stands where the camera will be once the scorer has reached his spot (the
    // first one still free), so the copy starts out looking at the group it is about to film.
    glm::vec3 spot = scorer->transform().position();
    if (pm->data && pm->currentCelePlayer < static_cast<int>(pm->data->celeBrationPositions.size()))
        spot = pm->data->celeBrationPositions[static_cast<std::size_t>(pm->currentCelePlayer)];
    const glm::vec3 chest = spot + glm::vec3(0.0f, kChestHeight, 0.0f);
    director->celeCamPosition = chest + kCameraOffset;
    director->celeCamRotation = engine::Transform::lookRotation(chest - director->celeCamPosition);
}

}  // namespace velmora
