#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

namespace velmora {

class BallController;

// While a kicker holds the ball, any other player standing between the camera and the ball is
// drawn see-through, so a marker at the kicker's back never hides the ball the swipe starts
// from. Play is untouched: only the look of the players changes.
class AimSightFader : public engine::Component {
  public:
    static constexpr float kSeeThrough = 0.3f;  // alpha of a player in the way

    engine::Handle<BallController> ballController;  // the level's ball; found when not set

    void onLateFrame() override;
    // Whether this player is drawn see-through now.
    bool isFaded(const engine::Entity& player) const;

  private:
    struct Faded {
        engine::Handle<engine::Entity> player;
        std::vector<engine::Handle<engine::MeshRenderer>> parts;
        std::vector<float> alphas;
        std::vector<bool> transparent;
    };
    void fade(engine::Entity& player);
    void restore(Faded& f);
    std::vector<Faded> faded_;
    engine::Handle<engine::Camera> mainCamera_;
};

}  // namespace velmora
