#pragma once
#include "engine/core/Routine.h"
#include "game/players/PlayerController.h"

namespace velmora {

// A defender. It stands, marks a mate by cutting the line from the ball to him, runs to cut a
// kicked ball's line and then chases it, and loses the level for the player when it touches the
// ball: a loose ball is knocked away, a held ball is knocked away or tackled.
class OpponentScript : public PlayerController {
  public:
    engine::Handle<engine::Entity> nearestPlayer;  // the mate this defender marks, if any
    bool isTracking = false;
    bool isWall = false;
    bool matetakePosition = false;
    engine::RoutineId myCoroutine = 0;
    bool isSliding = false;

    OpponentScript() { DistanceRange = 6.0f; }

    // Pushes `val` out of the open interval (low, high) to its nearer end; the middle goes to
    // high, and anything outside the interval is left alone.
    static float DeclampValue(float val, float low, float high);

    // Ball holder: the ball's distance from him beyond which a touch knocks it away instead of
    // tackling, and the facing below which a tackle comes from the front.
    static constexpr float kTackleReach = 1.7f;
    static constexpr float kFrontTackleFacing = -0.8f;
    // Running speed that times the run to the kick's line before the chase starts.
    static constexpr float kRunToLineSpeed = 5.5f;

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(engine::Collider& other) override;

    void OnTakingPositionEvent() override;
    void OnLevelPassed() override;
    void OnKickBall(glm::vec3 finalPos) override;
    void BallGrabed(PlayerController* playerwithball, engine::Transform& playerTrans) override;
    void WallJumpEnd() override;
    void OnShotEvent() override {}
    void HeadStartEvent() override {}
    void StartSlide() override;
    void ExitSlide() override;

  private:
    void TrackingPlayer();
    engine::Routine reachDest(float time);
    void InteractionWithBall();
    void InactionGrabed();
    void forgetPendingRun();
    void stopWallJump();
    void stand();
    void knockAway(const glm::vec3& direction);
};

}  // namespace velmora
