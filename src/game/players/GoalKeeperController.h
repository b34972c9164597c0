#pragma once
#include <vector>

#include <glm/glm.hpp>
#include "engine/core/RequiredReference.h"

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"

namespace velmora {

class EmojiDilaugeScript;
class PlayerController;

// The goalkeeper: holds a home point in front of the goal, reads each kick as a shot, a ball
// to rush out at, or neither, dives at shots and shuffles along his line, and catches the ball
// on contact, which loses the level for the player.
class GoalKeeperController : public engine::Component {
  public:
    engine::Handle<engine::NavAgent> agent;
    engine::Handle<engine::Entity> ballTransform;
    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::Entity> handTrans;
    engine::Handle<engine::Entity> goalTrans;
    engine::Handle<EmojiDilaugeScript> emojiDilaugeScript;
    engine::LayerMask defenders = 0;
    glm::vec3 mainPosition{-1.15f, -0.13f, -25.3f};
    int dir = 1;
    bool isDive = false;
    bool grabball = false;
    bool isBallFree = false;
    bool isPassed = false;
    bool failed = false;
    bool isKicedInGoal = false;
    bool isFollowing = false;
    glm::vec3 _endPoint{0.0f};
    engine::Handle<engine::Camera> mainCamera;

    // Kick classes, measured from the home point to the kick's straight target.
    static constexpr float kShotReach = 7.0f;
    static constexpr float kRushReach = 10.0f;
    // How far either way along his line a dive and a shuffle may take him from home.
    static constexpr float kDiveSpan = 4.0f;
    static constexpr float kShuffleSpan = 2.5f;
    // Ball heights: above the first the dive goes up, from the second on he does not dive.
    static constexpr float kHighDive = 0.45f;
    static constexpr float kNoDive = 1.15f;

    // Clip events at the ends of the dive and catch clips.
    void OnRightDiveEnd();
    void OnLeftDiveEnd();
    void OnDownCatchDone();
    void OnMidCatchDone();

    std::vector<engine::RequiredReference> requiredReferences() const override;

    void onStart() override;
    void onEnable() override;
    void onFrame() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    const engine::OpTable* operations() const override;

    // Whether a defender nearer to him than the ball stands close to the ball's lane to goal.
    bool DefenderArround() const;

  private:
    void OnKick(glm::vec3 endPoint);
    void OnBallGrab(PlayerController* holder, engine::Transform& holderTrans);
    void OnPlayerTookPosition(engine::Transform& kicker);
    void OnLevelPass();
    void onlevelFailed();

    int playerToballDirection(const glm::vec3& point) const;
    void looseBallRule(const glm::vec3& point, float ballDistance);
    void shotRule(float ballDistance, float lineDistance, const glm::vec3& point);
    void shuffleToward(const glm::vec3& point);
    void turnTowardBall();
    void catchBall();
    void stand();
    void setBool(const char* name, bool value);
    glm::vec3 ballPosition() const;
    // The keeper's emoji bubble, facing the main camera.
    void popEmoji(int state);
};

}  // namespace velmora
