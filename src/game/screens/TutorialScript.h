#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/RequiredReference.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace velmora {

class PlayerManager;

enum class tutroialType {
    vertical = 0,    // the swipe hint: a hand drawing a pass toward the mate to receive it
    horizontal = 1,  // the camera-drag hint, shown first from the third level on
};

// The hand hints of the first levels, on the game scene's "Tutorial" object (the level builder
// switches it on for the first three stored levels). Any touch hides them; each mate who takes
// position with the ball brings the swipe hint back a moment later.
class TutorialScript : public engine::Component {
  public:
    // From this stored level on the player first learns to turn the camera.
    static constexpr int kCameraHintLevel = 2;
    static constexpr double kSwipeSeconds = 1.0;       // one stroke of the hand toward its aim
    static constexpr double kHintReturnSeconds = 1.5;  // scaled, after a mate takes position

    tutroialType tutroialtype = tutroialType::vertical;
    engine::Handle<engine::Entity> hand;      // on a screen overlay: moved in screen pixels
    engine::Handle<engine::Entity> horiHand;  // carries its own sway
    engine::Handle<engine::Entity> swipeTxt;
    engine::Handle<engine::Text> swipeLabel;  // the text on swipeTxt: a pass or a shot, as the hand shows
    std::string passText;
    std::string shootText;
    // Aimed at when no mate is targeted: in front of the goal.
    glm::vec3 goalTransForm{0.0f, 0.0f, -28.0f};

    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<PlayerManager> pm;
    glm::vec2 initPos{0.0f};  // the hand's resting screen point, read at start
    engine::TweenHandle handler;

    void onEnable() override;
    void onStart() override;

    void SetAnimation();
    void OnTapFunction();
    void OnCameraDrag(bool dragging);
    void OnTakePos(engine::Transform& kicker);
    void DisAbleTutorial();

    // The screen point the swipe hint strokes toward now: the targeted mate, else the mate the
    // kicker should pass to, else the goal.
    glm::vec2 aimPoint() const;
    // Where each stroke begins: the ball at the kicker's feet, where a swipe must begin to kick.
    glm::vec2 strokeStart() const;
    // True while the stroke shows a pass (a mate to aim at), false for a shot.
    bool aimsAtMate() const;
    // Back after a camera drag, once the kicker still holds the ball.
    void ReturnHint();

    const engine::OpTable* operations() const override;
    std::vector<engine::RequiredReference> requiredReferences() const override;

  private:
    void stopHand();
    // The hand's fingertip this far (0..1) along the stroke as the camera now sees it.
    void placeHand(float along);
    const engine::Entity* aimedMate() const;
};

}  // namespace velmora
