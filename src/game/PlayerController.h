#pragma once
#include "engine/core/Component.h"

namespace velmora {

class BallController;

// Shared base of the field players (mates and defenders): their references and state flags.
class PlayerController : public engine::Component {
public:
    float DistanceRange = 6.0f;
    engine::Handle<BallController> ballController;
    engine::Handle<engine::Entity> ballTransform;
    engine::Handle<engine::Entity> goaltrans;
    bool isFollowing = false;
    bool playerTookPosition = false;
    int PlayerwithBall = 0;
    engine::Handle<engine::Entity> targetTrans;
    bool isTurn = false;

    // A lofted ball landing nearby sets a frozen player moving and chasing again.
    virtual void WakeForLandingBall();

protected:
    PlayerController() = default;
};

}  // namespace velmora
