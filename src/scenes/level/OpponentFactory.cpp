/*
 * Assembles the defenders and the goalkeeper from common pieces: figure() makes a posed, layered
 * entity with a painted body, and agentOn() adds a navigation agent of shared size and
 * acceleration. Each builder then adds a collider, an animator and a behaviour script, and points
 * the script at those components and at the level's ball and goal. The context is read while
 * building, so its ball and goal fields have to be filled in before either builder is called.
 */
#include "scenes/level/OpponentFactory.h"

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/ball/BallController.h"
#include "game/effects/EmojiDilaugeScript.h"
#include "game/players/AnimatorController.h"
#include "game/players/GoalKeeperController.h"
#include "game/players/OpponentScript.h"
#include "scenes/level/EmojiBubble.h"
#include "scenes/level/HumanoidBody.h"
#include "scenes/level/Layers.h"
#include "scenes/level/PlayerAnimations.h"
#include "scenes/level/PlayerWiring.h"

namespace velmora {

namespace {

// The defenders' kit and the keeper's: each side in its own colours.
const HumanoidPaint kDefenderKit{{"shirt", {0.85f, 0.18f, 0.15f, 1.0f}}, {"shorts", {0.95f, 0.95f, 0.95f, 1.0f}},
                                 {"socks", {0.85f, 0.18f, 0.15f, 1.0f}}, {"skin", {0.86f, 0.67f, 0.52f, 1.0f}},
                                 {"hair", {0.2f, 0.13f, 0.08f, 1.0f}},   {"boots", {0.1f, 0.1f, 0.1f, 1.0f}}};
const HumanoidPaint kKeeperKit{{"shirt", {0.95f, 0.8f, 0.15f, 1.0f}}, {"shorts", {0.1f, 0.1f, 0.12f, 1.0f}},
                               {"socks", {0.95f, 0.8f, 0.15f, 1.0f}}, {"skin", {0.62f, 0.44f, 0.31f, 1.0f}},
                               {"hair", {0.08f, 0.06f, 0.05f, 1.0f}}, {"boots", {0.95f, 0.95f, 0.95f, 1.0f}}};
constexpr float kBodyHeight = 1.8f;

// `facing` is a turn about y in degrees; the other two angles stay zero, so the figure stands
// upright.
engine::Entity& figure(engine::Runtime& runtime, engine::Entity& parent, const std::string& name,
                       const glm::vec3& position, float facing, int layer, const HumanoidPaint& kit) {
    engine::Entity& e = runtime.create(name, &parent);
    e.transform().setPosition(position);
    e.transform().setEulerAngles({0.0f, facing, 0.0f});
    e.setLayer(layer);
    buildHumanoidBody(runtime, e, kit);
    return e;
}

// Only speed and turn rate depend on the role. The radius of 0.35 is smaller than the 0.45 of both
// colliders, so paths are planned for a slimmer body than the one the ball meets.
engine::NavAgent& agentOn(engine::Entity& e, float speed, float angularSpeed) {
    auto& agent = e.add<engine::NavAgent>();
    agent.setSpeed(speed);
    agent.setAcceleration(12.0f);
    agent.setAngularSpeed(angularSpeed);
    agent.setRadius(0.35f);
    agent.setHeight(kBodyHeight);
    return agent;
}

}  // namespace

engine::Entity& buildDefender(engine::Runtime& runtime, engine::Entity& levelRoot, const DefenderLayout& layout,
                              int index, engine::Entity* marked, const LevelContext& context) {
    engine::Entity& e = figure(runtime, levelRoot, "Defender" + std::to_string(index), layout.position, layout.facing,
                               layers::kDefenders, kDefenderKit);
    // The ball is met by a trigger around the body: touching it is what knocks the ball away or
    // starts a tackle, so the ball never bounces off a defender by itself.
    auto& reach = e.add<engine::CapsuleCollider>(0.45f, kBodyHeight + 0.1f);
    // The centre goes half the height up, (1.8 + 0.1) * 0.5 = 0.95, because the entity's origin is
    // at the feet.
    reach.setCenter({0.0f, (kBodyHeight + 0.1f) * 0.5f, 0.0f});
    reach.setTrigger(true);

    auto& animator = e.add<engine::Animator>(fieldPlayerAnimations());
    auto& wrapper = e.add<AnimatorController>();
    // A field player's script reaches the animator through this wrapper, whereas the keeper's
    // script is given the animator itself.
    wrapper.anim = &animator;
    // Runs at the speed that times its run to a kick's line.
    auto& agent = agentOn(e, OpponentScript::kRunToLineSpeed, 360.0f);

    auto& defender = e.add<OpponentScript>();
    wireFieldPlayer(defender, wrapper, agent, layout.distanceRange, context);
    // At most one of these flags is set. A marking defender sets neither and gets its mate
    // instead; for the other kinds `marked` is ignored and nearestPlayer keeps its default.
    defender.isWall = layout.kind == DefenderKind::Wall;
    defender.isSliding = layout.kind == DefenderKind::Slider;
    if (layout.kind == DefenderKind::Marking) defender.nearestPlayer = marked;
    return e;
}

engine::Entity& buildKeeper(engine::Runtime& runtime, engine::Entity& levelRoot, const KeeperLayout& layout,
                            const LevelContext& context) {
    // The facing is fixed, not taken from the layout: 270 degrees about y turns +z to -x, from the
    // goal line at x = 0 towards the pitch.
    engine::Entity& e = figure(runtime, levelRoot, "GoalKeeper", layout.position, 270.0f, layers::kKeeper, kKeeperKit);
    e.setTag("keeper");
    // A little wider than a field player: his arms reach past his shoulders.
    e.add<engine::CapsuleCollider>(0.45f, 1.95f).setCenter({0.0f, 0.975f, 0.0f});
    // A child of the keeper, so the point 1.15 up and 0.45 in front of him follows as he moves and
    // turns.
    engine::Entity& hand = runtime.create("HandSocket", &e);
    hand.transform().setLocalPosition({0.0f, 1.15f, 0.45f});

    auto& animator = e.add<engine::Animator>(goalkeeperAnimations());
    // The agent gets no turn rate, so it moves him at speed 3 and leaves his facing alone.
    auto& agent = agentOn(e, 3.0f, 0.0f);

    auto& keeper = e.add<GoalKeeperController>();
    keeper.agent = &agent;
    keeper.anim = &animator;
    keeper.ballTransform = context.ball;
    keeper.handTrans = &hand;
    keeper.goalTrans = context.goalPoint;
    // This is a mask with the defenders' bit set, not the layer's index.
    keeper.defenders = engine::layerBit(layers::kDefenders);
    keeper.emojiDilaugeScript = &buildEmojiBubble(runtime, e, 2.6f);
    return e;
}

}  // namespace velmora
