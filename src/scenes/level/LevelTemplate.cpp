/*
 * Turns a LevelLayout into a playable level. The prefab's function creates a root entity, hangs
 * the pitch, goal, walls, hurdles, net and pickups on it, bakes navigation, then adds the players.
 * The ball, input and player manager are not created here: they are reached through the handles of
 * a shared LevelContext. Order matters: the goal point goes into the context before it is handed
 * to other builders, mates come before the defenders that mark them, and the ball is handed over
 * last, once the carrier is complete.
 */
#include "scenes/level/LevelTemplate.h"

#include "engine/core/Runtime.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/ball/BallController.h"
#include "game/ball/InputManager.h"
#include "game/level/GroungGizmos.h"
#include "game/level/LevelDetails.h"
#include "game/players/PlayerController.h"
#include "game/players/PlayerManager.h"
#include "scenes/level/GoalNetFactory.h"
#include "scenes/level/MateFactory.h"
#include "scenes/level/OpponentFactory.h"
#include "scenes/level/PickupFactory.h"
#include "scenes/level/PitchGeometry.h"
#include "scenes/level/PitchNavInput.h"
#include "scenes/level/SportMeshes.h"

namespace velmora {

namespace {

using namespace pitch;

// Gives a box collision and a tag but no renderer, so it stays invisible unless the caller adds a
// mesh to the returned entity, as the hurdles do. With `trigger` set it reports overlaps without
// blocking.
engine::Entity& solid(engine::Runtime& rt, engine::Entity& parent, const std::string& name, const std::string& tag,
                      const glm::vec3& centre, const glm::vec3& size, bool trigger = false) {
    engine::Entity& e = rt.create(name, &parent);
    e.setTag(tag);
    e.transform().setPosition(centre);
    auto& box = e.add<engine::BoxCollider>(size);
    if (trigger) box.setTrigger(true);
    return e;
}

// The counterpart of solid(): a mesh with no collider. Moving a board does not move the wall that
// stops the ball, so change both together.
void visibleBox(engine::Runtime& rt, engine::Entity& parent, const glm::vec3& centre, const glm::vec3& size,
                const glm::vec4& colour) {
    engine::Entity& e = rt.create("Board", &parent);
    e.transform().setPosition(centre);
    auto& r = e.add<engine::MeshRenderer>();
    r.mesh = engine::MeshBuilder::box(size);
    r.material.color = colour;
}

engine::MeshRenderer& buildPitch(engine::Runtime& rt, engine::Entity& root) {
    // Pads the turf by 4 beyond each end line and 3 beyond each touchline. The side walls' inner
    // faces stand 1.5 out, so the turf's side edges lie behind them.
    const glm::vec2 size(kGoalLineX - kBackLineX + 8.0f, 2.0f * kHalfWidth + 6.0f);
    const glm::vec3 centre((kGoalLineX + kBackLineX) * 0.5f, 0.0f, kCentreZ);

    engine::Entity& pitchEntity = rt.create("Pitch", &root);
    pitchEntity.transform().setPosition(centre);
    auto& surface = pitchEntity.add<engine::MeshRenderer>();
    surface.mesh = engine::MeshBuilder::plane(size);
    surface.castShadows = false;
    // Painted in the turf's own shader: lines drawn as thin quads break up in the distance.
    surface.overlayPattern = "markings";

    // The playing surface ends at the lines (and runs on into the goal); a ball that lands
    // beyond them drops a little onto the "fail" ground outside.
    engine::Entity& inside = rt.create("Ground", &root);
    inside.setTag("ground");
    // Runs 0.2 past the goal's depth. NetBack's outer face is only 0.05 past it, so a ball lying
    // in the net is still over "ground" and not over "fail".
    const float minX = kBackLineX, maxX = kGoalLineX + kGoalDepth + 0.2f;
    inside.transform().setPosition({(minX + maxX) * 0.5f, 0.0f, kCentreZ});
    inside.add<engine::PlaneCollider>(glm::vec2(maxX - minX, 2.0f * kHalfWidth)).setMaterial({0.6f, 0.5f});
    engine::Entity& outside = rt.create("OutOfPlay", &root);
    outside.setTag("fail");
    // This plane also passes under the pitch. The 0.12 drop keeps "Ground" on top inside the
    // lines, so the ball meets "fail" only outside them.
    outside.transform().setPosition({0.0f, -0.12f, 0.0f});
    outside.add<engine::PlaneCollider>().setMaterial({0.6f, 0.3f});

    return surface;
}

// A shower of white and gold sparks off the frame when the ball goes in: fired up and out of
// the goal mouth, falling back over the posts for about a second and a half.
void buildGoalSparks(engine::Runtime& rt, engine::Entity& root) {
    auto& gizmos = rt.create("GroungGizmos", &root).add<GroungGizmos>();
    engine::Entity& e = rt.create("GoalPostHit", &gizmos.entity());
    e.transform().setPosition({kGoalLineX, kGoalHeight, kCentreZ});
    auto& sparks = e.add<engine::ParticleSystem>();
    sparks.burst = 140;
    sparks.maxParticles = 200;
    sparks.coneAngle = 70.0f;
    // Spreads the burst over the full width of the mouth, since the emitter sits at the middle of
    // the crossbar.
    sparks.startRadius = kGoalHalfWidth;
    sparks.lifetime = 1.4f;
    sparks.speed = 6.0f;
    sparks.gravity = {0.0f, -6.0f, 0.0f};
    sparks.drag = 0.6f;
    sparks.startColor = {1.0f, 0.92f, 0.45f, 1.0f};
    // The alpha falls to 0, so sparks fade out while they shrink and do not vanish abruptly at the
    // end of their lifetime.
    sparks.endColor = {1.0f, 0.55f, 0.1f, 0.0f};
    sparks.startSize = 0.12f;
    sparks.endSize = 0.04f;
    gizmos.goalPostHit = &sparks;
}

// The frame that is seen and the parts that are hit are separate entities. Only the frame is
// turned by 90 degrees; posts, bar and net boxes are placed directly along world z, so a change to
// the goal's rotation leaves them where they are.
void buildGoal(engine::Runtime& rt, engine::Entity& root) {
    engine::Entity& goal = rt.create("Goal", &root);
    goal.transform().setPosition({kGoalLineX, 0.0f, kCentreZ});
    goal.transform().setEulerAngles({0.0f, 90.0f, 0.0f});  // the net hangs back towards +x
    auto& frame = goal.add<engine::MeshRenderer>();
    frame.mesh = SportMeshes::goalFrame(2.0f * kGoalHalfWidth, kGoalHeight, kPostRadius);
    frame.material.color = {0.97f, 0.97f, 0.97f, 1.0f};

    for (float side : {-1.0f, 1.0f}) {
        engine::Entity& post = rt.create("Post", &root);
        post.setTag("pole");
        post.transform().setPosition({kGoalLineX, kGoalHeight * 0.5f, kCentreZ + side * kGoalHalfWidth});
        post.add<engine::CapsuleCollider>(kPostRadius, kGoalHeight);
    }
    engine::Entity& bar = rt.create("Crossbar", &root);
    bar.setTag("pole");
    bar.transform().setPosition({kGoalLineX, kGoalHeight, kCentreZ});
    bar.add<engine::CapsuleCollider>(kPostRadius, 2.0f * kGoalHalfWidth, engine::CapsuleCollider::Axis::Z);

    // The net: touching it scores, and so does crossing the mouth.
    const float backX = kGoalLineX + kGoalDepth;
    solid(rt, root, "NetBack", "goal", {backX, kGoalHeight * 0.5f, kCentreZ},
          {0.1f, kGoalHeight, 2.0f * kGoalHalfWidth});
    // The roof's underside lies exactly at kGoalHeight and the side boxes' inner faces at
    // kGoalHalfWidth, so the boxes enclose the mouth without narrowing it.
    solid(rt, root, "NetRoof", "goal", {kGoalLineX + kGoalDepth * 0.5f + 0.1f, kGoalHeight + 0.05f, kCentreZ},
          {kGoalDepth, 0.1f, 2.0f * kGoalHalfWidth});
    for (float side : {-1.0f, 1.0f})
        solid(rt, root, "NetSide", "goal",
              {kGoalLineX + kGoalDepth * 0.5f + 0.1f, kGoalHeight * 0.5f, kCentreZ + side * (kGoalHalfWidth + 0.05f)},
              {kGoalDepth, kGoalHeight, 0.1f});
    // The trigger starts 0.35 behind the goal line: its centre is at depth / 2 + 0.2 and its half
    // length is depth / 2 - 0.15. A ball that merely touches the line therefore does not score. It
    // also stays 0.05 clear of the ground and bar, and 0.1 inside the posts' centre lines.
    solid(rt, root, "GoalMouth", "goal", {kGoalLineX + kGoalDepth * 0.5f + 0.2f, kGoalHeight * 0.5f, kCentreZ},
          {kGoalDepth - 0.3f, kGoalHeight - 0.1f, 2.0f * kGoalHalfWidth - 0.2f}, true);
}

void buildBoundaries(engine::Runtime& rt, engine::Entity& root) {
    // Invisible walls a little outside the lines; low boards show where they are. They stop at
    // 6 m, so a swipe released over the sky finds nothing.
    const float wallHeight = 6.0f, h = wallHeight * 0.5f;
    // This is the inner face of the side walls: they are 1 thick and centred 0.5 further out.
    const float sideZ = kHalfWidth + 1.5f;
    // The side walls run 6 past each line, beyond the back wall 4 behind the back line, and the
    // end walls reach the side walls' outer faces, which closes the corners there.
    const float length = kGoalLineX - kBackLineX + 12.0f;
    const float midX = (kGoalLineX + kBackLineX) * 0.5f;
    const glm::vec4 board(0.12f, 0.16f, 0.35f, 1.0f);
    for (float side : {-1.0f, 1.0f}) {
        solid(rt, root, "SideLine", "boundry", {midX, h, kCentreZ + side * (sideZ + 0.5f)}, {length, wallHeight, 1.0f});
        visibleBox(rt, root, {midX, 0.45f, kCentreZ + side * sideZ}, {length, 0.9f, 0.2f}, board);
    }
    solid(rt, root, "BackLine", "boundry", {kBackLineX - 4.0f, h, kCentreZ}, {1.0f, wallHeight, 2.0f * sideZ + 2.0f});

    // Beyond the goal line, either side of the goal and above the crossbar, then behind the net.
    const float beside = sideZ - kGoalHalfWidth - 0.1f;
    for (float side : {-1.0f, 1.0f}) {
        // Each piece spans from kGoalHalfWidth + 0.1 out to sideZ. The gap left between the two is
        // 2 * kGoalHalfWidth + 0.2, exactly the width of "OverBar" below.
        const float z = kCentreZ + side * (kGoalHalfWidth + 0.1f + beside * 0.5f);
        solid(rt, root, "GoalLine", "boundry", {kGoalLineX + 0.8f, h, z}, {1.0f, wallHeight, beside});
    }
    // Fills the space from 0.3 above the crossbar up to the 6 m wall top. The centre is the mean
    // of those two heights and the box's height is their difference, so both must change together.
    solid(rt, root, "OverBar", "boundry", {kGoalLineX + 0.8f, (kGoalHeight + 0.3f + wallHeight) * 0.5f, kCentreZ},
          {1.0f, wallHeight - kGoalHeight - 0.3f, 2.0f * kGoalHalfWidth + 0.2f});
    solid(rt, root, "BehindGoal", "boundry", {kGoalLineX + kGoalDepth + 2.0f, h, kCentreZ},
          {1.0f, wallHeight, 2.0f * sideZ + 2.0f});
    visibleBox(rt, root, {kGoalLineX + kGoalDepth + 2.0f, 0.45f, kCentreZ}, {0.2f, 0.9f, 2.0f * sideZ}, board);
    visibleBox(rt, root, {kBackLineX - 4.0f, 0.45f, kCentreZ}, {0.2f, 0.9f, 2.0f * sideZ}, board);
}

void buildHurdles(engine::Runtime& rt, engine::Entity& root, const LevelLayout& layout) {
    int i = 0;
    for (const HurdleLayout& h : layout.hurdles) {
        // The layout gives the point under the hurdle, so the box is raised by half its height: a
        // hurdle 1 high at y = 0 gets its centre at 0.5 and stands on the ground. Collider and
        // mesh share the entity, so the yaw below turns both.
        engine::Entity& e = solid(rt, root, "Hurdle" + std::to_string(i++), "hurdle",
                                  h.position + glm::vec3(0.0f, h.size.y * 0.5f, 0.0f), h.size);
        e.transform().setEulerAngles({0.0f, h.yaw, 0.0f});
        auto& r = e.add<engine::MeshRenderer>();
        r.mesh = engine::MeshBuilder::box(h.size);
        r.material.color = {0.9f, 0.45f, 0.1f, 1.0f};
    }
}

// The input comes from the layout alone, not from the colliders built above, so an obstacle added
// only in a builder does not reach the bake. Without a navigation module the level is still built,
// just not baked.
void bakeNavigation(engine::Runtime& rt, const LevelLayout& layout) {
    auto* nav = rt.module<engine::NavigationModule>();
    if (nav) nav->bake(pitchNavInput(layout));
}

// The starting carrier holds the ball at its foot, aims, and is the first kicker.
void handBallTo(engine::Entity& carrier, const LevelContext& ctx) {
    if (PlayerController* player = carrier.get<PlayerController>()) player->playerTookPosition = true;
    if (BallController* ball = ctx.ballController.get()) {
        ball->playerWithBall = &carrier;
        ball->playerhavingBall = carrier.get<PlayerController>();
        ball->myCurrentState = BallCurrentState::grabByPlayer;
        // While held, the ball must follow the foot and not be moved by forces, so its body is
        // kinematic before it is parented.
        if (auto* rb = ball->rb.get()) rb->setKinematic(true);
        if (engine::Entity* socket = footSocketOf(carrier)) {
            ball->entity().setParent(socket, false);
            // Puts the ball right on the socket, wherever it was before. With no socket it keeps
            // its parent and place but is still marked as held.
            ball->transform().setLocalPosition(glm::vec3(0.0f));
        }
    }
    // Input aims from the carrier's first child, not its root, so the order in which a mate's
    // children are created matters here.
    if (InputManager* input = ctx.input.get()) input->currentPlayerTrans = carrier.child(0);
    if (PlayerManager* players = ctx.players.get()) players->playerWithBall = &carrier;
}

}  // namespace

engine::Prefab makeLevelTemplate(const LevelLayout& layout, std::shared_ptr<LevelContext> context) {
    // The layout is captured by copy, so the prefab may outlive the caller's object. The context
    // is shared: each run of this function overwrites its goalPoint with that of the newest level.
    return engine::Prefab(layout.name, [layout, context](engine::Runtime& rt) -> engine::Entity& {
        engine::Entity& root = rt.create("Level " + layout.name);
        engine::Entity& goalPoint = rt.create("GoalPoint", &root);
        goalPoint.transform().setPosition(kGoalPoint);
        context->goalPoint = &goalPoint;

        root.add<LevelDetails>().pitchRenderer = &buildPitch(rt, root);
        buildGoal(rt, root);
        buildGoalSparks(rt, root);
        buildBoundaries(rt, root);
        buildHurdles(rt, root, layout);
        buildGoalNet(rt, root, *context);
        buildPickups(rt, root, layout, *context);
        bakeNavigation(rt, layout);

        std::vector<engine::Entity*> mates;
        for (std::size_t i = 0; i < layout.mates.size(); ++i) {
            const bool carrier = static_cast<int>(i) == layout.carrier;
            // Mates are stored in layout order, because `marks` and `carrier` are indices into
            // this list.
            mates.push_back(&buildMate(rt, root, layout.mates[i], static_cast<int>(i), carrier, *context));
        }
        for (std::size_t i = 0; i < layout.defenders.size(); ++i) {
            const DefenderLayout& d = layout.defenders[i];
            // A negative `marks` means the defender marks nobody. Any other value must be below
            // the number of mates: with three mates, 0 to 2.
            engine::Entity* marked = d.marks >= 0 ? mates[static_cast<std::size_t>(d.marks)] : nullptr;
            buildDefender(rt, root, d, static_cast<int>(i), marked, *context);
        }
        if (layout.keeper) buildKeeper(rt, root, *layout.keeper, *context);
        // Needs at least one mate and a `carrier` that is a valid index; unlike `marks`, it has no
        // value for "none".
        handBallTo(*mates[static_cast<std::size_t>(layout.carrier)], *context);
        return root;
    });
}

}  // namespace velmora
