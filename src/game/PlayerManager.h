#pragma once
#include "engine/core/Component.h"

namespace velmora {

class MatePlayer;

// The game scene's coordinator of the field players; holds the kicker and the targeted mate.
class PlayerManager : public engine::Component {
public:
    static engine::Handle<PlayerManager> Instance;

    engine::Handle<engine::Entity> playerWithBall;
    engine::Handle<MatePlayer> targetedMate;

    void onWake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void playerTookPosition(engine::Transform& kicker);
};

}  // namespace velmora
