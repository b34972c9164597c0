/*
 * Sorts a touch into a swipe or a camera drag at the moment it begins and holds that choice in
 * lineInput until release, so the closing event matches the opening one. Events from the ball, the
 * cameras and the menu supply the aim pivot and switch takeInput, which gates presses and releases
 * alike.
 */
#include "game/ball/InputManager.h"

#include "engine/core/Runtime.h"
#include "engine/ui/UiModule.h"
#include "game/ball/BallController.h"
#include "game/ball/KickerRange.h"
#include "game/ball/ScreenRay.h"
#include "game/cameras/CamerController.h"
#include "game/players/PlayerManager.h"
#include "game/screens/MainMenuScript.h"

namespace velmora {

engine::Event<> InputManager::Ontap;
engine::Event<> InputManager::OnUntap;
engine::Event<bool> InputManager::isCameraDrag;
engine::Event<> InputManager::notToughForLong;

void InputManager::onStart() { mainCamera = engine::Camera::main(); }

void InputManager::onEnable() {
    subscriptions().add(BallController::OntakingPosition, this, &InputManager::OnTakingPosition);
    subscriptions().add(BallController::kickEvent, this, &InputManager::OnKick);
    subscriptions().add(CamerController::OnCameraSwitch, this, &InputManager::OnCameraSwitch);
    subscriptions().add(MainMenuScript::canTakeInput, this, &InputManager::OnCanTakeInput);
}

// The pivot is the player's first child, not the player itself, and the range test measures
// distance from it.
void InputManager::OnTakingPosition(engine::Transform& playerTrans) {
    currentPlayerTrans = playerTrans.entity().child(0);
}
// A kick shuts input off until a camera switch, or a true value from the menu event, turns it back
// on.
void InputManager::OnKick(glm::vec3) { takeInput = false; }
void InputManager::OnCameraSwitch() { takeInput = true; }
void InputManager::OnCanTakeInput(bool value) { takeInput = value; }

bool InputManager::inKickerRange(const glm::vec3& p) const {
    // Until a player has taken position there is no pivot, so a press becomes a camera drag.
    if (!currentPlayerTrans) return false;
    KickerRange::Facing facing;
    // Distance uses the stored pivot, but facing is read fresh from the manager's current kicker.
    // If either is absent, facing.known stays false and distance alone decides.
    if (PlayerManager* pm = PlayerManager::Instance.get(); pm && pm->playerWithBall) {
        if (engine::Entity* c = pm->playerWithBall->child(0)) {
            facing.known = true;
            facing.position = c->transform().position();
            facing.forward = c->transform().forward();
        }
    }
    return KickerRange::inRange(p, currentPlayerTrans->transform().position(), facing);
}

void InputManager::onFrame() {
    engine::Input& input = runtime().input();
    // Idle time is counted ahead of the takeInput check, so the idle event still comes while input
    // is off. It stands still during a held touch.
    if (!istaped) {
        tapTime += static_cast<float>(runtime().time().delta);
        if (tapTime > 10.0f) {
            tapTime = 0.0f;
            runtime().emit("notToughForLong");
            notToughForLong.raise();
        }
    }
    if (!takeInput) return;

    // A touch that begins on a live button or an open panel is the UI's from press to release.
    if (input.pointerDown() && !engine::UiModule::isPointerOverUi(runtime())) {
        tapTime = 0.0f;
        istaped = true;
        // Only the ground under the kicker decides: a player standing between the camera and
        // the kicker's feet must not turn a press there into a camera drag.
        glm::vec3 p(0.0f);
        if (mainCamera && currentPlayerTrans) {
            const float groundY = currentPlayerTrans->transform().position().y;
            if (auto ground = groundFromScreen(*mainCamera, input.pressPosition(), input.screenSize(), groundY))
                p = glm::vec3(ground->x, 0.0f, ground->z);
        }
        if (inKickerRange(p)) {
            lineInput = true;
            runtime().emit("Ontap");
            Ontap.raise();
        } else {
            isCameraDrag.raise(true);
        }
    }
    // Requiring istaped ignores the release of a touch that was never accepted, such as one that
    // began on the UI.
    if (input.pointerUp() && istaped) {
        istaped = false;
        if (lineInput) {
            lineInput = false;
            runtime().emit("OnUntap");
            OnUntap.raise();
        } else {
            isCameraDrag.raise(false);
        }
    }
}

}  // namespace velmora
