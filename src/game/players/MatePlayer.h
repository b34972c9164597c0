#pragma once
#include <vector>

#include <glm/glm.hpp>
#include "engine/core/RequiredReference.h"

#include "engine/core/Routine.h"
#include "engine/physics/LayerMask.h"
#include "game/players/PitchZone.h"
#include "game/players/PlayerController.h"

namespace engine {
class CapsuleCollider;
struct Collision;
}  // namespace engine

namespace velmora {

class EmojiDilaugeScript;
class PlayerManager;

// A player of the user's own team. It is never steered: it receives, dribbles toward its pass
// target and takes position by itself, and only then hands the next kick to the user. Between
// moves it tracks the ball inside its pitch zone; after a kick it runs to cut the ball's line.
class MatePlayer : public PlayerController {
  public:
    engine::LayerMask opponent = 0;
    engine::LayerMask players = 0;
    engine::Handle<engine::Entity> AimCanvas;
    engine::Handle<engine::Entity> ballPositionleg;
    engine::Handle<engine::Entity> ballPositionhead;
    engine::Handle<engine::CapsuleCollider> mycollider;
    PitchZone myZone;
    bool isTracking = false;
    // Process-wide on purpose: an aimed header is allowed again only after a reception at the
    // foot, and that memory survives the level reload.
    static bool headBall;
    engine::RoutineId playerCoroutine = 0;
    engine::Handle<PlayerManager> pm;
    bool takePosition = false;
    bool fail = false;
    bool hasKey = false;
    engine::Handle<EmojiDilaugeScript> emojiDilaugeScript;

    // Pass-target choice: the goal when near it, else a mate nearer the goal and more than 12
    // away, preferring one inside the forward cone.
    engine::Entity* findNearestMatePlayer1();
    // Whether a point lies inside the mate's forward cone (strictly less than 60 degrees).
    bool IsInputLiesInRange(const glm::vec3& playerPos) const;
    // One step of waiting play: edge toward the ball (or the goal when the ball is near) and
    // stay inside the zone.
    void TrackTheBall();
    // The second look at a kick, for the runner farthest from the kick point.
    void NearestPlayerMovePridection(glm::vec3 endpoint);

    void OnFial() override;
    void UpdateOnHurdleCollision(glm::vec3 dir) override;
    void OnTakingPositionEvent() override;
    void OnLevelPassed() override;
    void OnKickBall(glm::vec3 finalPos) override;
    void BallGrabed(PlayerController* playerwithball, engine::Transform& playerTrans) override;
    void RuningWithBallForce(int dir) override;
    void OnExitWaving() override;
    void ForceTurn() override;

    std::vector<engine::RequiredReference> requiredReferences() const override;

    void onStart() override;
    void onFrame() override;
    void onCollisionEnter(const engine::Collision& collision) override;

  private:
    bool IsTargetVisible() const;
    void TakingPosition(engine::Transform& playerBallpos);
    void CalculateAndRotateAimTowordsTarget();
    void FindAndFollow(float radius);
    void PlayerLiesIntrajectory(const glm::vec3& finalpos);
    void FurthererestPlayer();
    void FindNearestOpponents();
    void OnHead(engine::Transform& playerBallpos);
    void Celebrate();
    void setDesToCele();
    void stopPendingWait();
    void startInterceptWait(float time);
    void turnTowardBall(float dt);
    void collectKey();
    glm::vec3 ballPosition() const;

    engine::Routine WaitToReach0(float time);
    engine::Routine waitToKick();
    engine::Routine WaitToReach(float time);
    engine::Routine waitToFireEvent();
};

}  // namespace velmora
