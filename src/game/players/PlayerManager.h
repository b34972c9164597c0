#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace velmora {

class MatePlayer;
class PlayerController;
struct CeleBrationData;

// The team-level coordinator of a level: who kicks next, whom the last receiver aims at, the
// celebration spots, the runner sent for a second look after each kick, and the targeted mate's
// little idle reactions.
class PlayerManager : public engine::Component {
  public:
    static engine::Handle<PlayerManager> Instance;

    std::shared_ptr<const CeleBrationData> data;
    int currentCelePlayer = 0;
    engine::Handle<MatePlayer> targetedMate;
    engine::Handle<engine::Entity> playerWithBall;
    float distanceFromBall = 0.0f;
    engine::Handle<MatePlayer> FurtherestPlayer;

    void onWake() override;
    void onEnable() override;

  private:
    void OnBallKicked(glm::vec3 target);
    void GrabBall(PlayerController* holder, engine::Transform& holderTrans);
    void Failed();
    void playerTookPosition(engine::Transform& kicker);
    void Waiting();
    void OnTap();
    engine::Routine secondLook(glm::vec3 target);
};

}  // namespace velmora
