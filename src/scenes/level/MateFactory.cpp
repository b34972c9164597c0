#include "scenes/level/MateFactory.h"

#include <cmath>
#include <filesystem>
#include <map>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraphLoader.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/Image.h"
#include "game/ball/BallController.h"
#include "game/effects/EmojiDilaugeScript.h"
#include "game/effects/EmojiesSO.h"
#include "game/players/AnimatorController.h"
#include "game/players/CeleBrationData.h"
#include "game/players/MatePlayer.h"
#include "game/players/PlayerManager.h"
#include "scenes/level/EmojiBubble.h"
#include "scenes/level/HumanoidBody.h"
#include "scenes/level/Layers.h"
#include "scenes/level/MeshPart.h"
#include "scenes/level/PlayerAnimations.h"
#include "scenes/level/PlayerWiring.h"

namespace velmora {

namespace {

// The user's team: blue shirts, white shorts.
const std::map<std::string, glm::vec4> kTeamKit = {
    {"shirt", {0.15f, 0.35f, 0.85f, 1.0f}}, {"shorts", {0.95f, 0.95f, 0.95f, 1.0f}},
    {"socks", {0.15f, 0.35f, 0.85f, 1.0f}}, {"skin", {0.93f, 0.76f, 0.6f, 1.0f}},
    {"hair", {0.2f, 0.13f, 0.08f, 1.0f}},   {"boots", {0.1f, 0.1f, 0.1f, 1.0f}},
};

// One flat piece of the aim arrow: unlit, casting no shadow, just over the grass.
void arrowPiece(engine::Runtime& rt, engine::Entity& marker, const char* name, std::shared_ptr<engine::Mesh> mesh,
                const glm::vec3& at, const glm::vec4& colour, float yaw = 0.0f) {
    auto& part = meshPart(rt, marker, name, std::move(mesh), at, colour, {0.0f, yaw, 0.0f});
    part.material.unlit = true;
    part.castShadows = false;
}

// An arrow on the grass from the kicker's feet to the one he is aiming at (the mate turns it
// toward his target): a yellow shaft and head on a dark rim, so it reads as a pointer on any
// pitch. Hidden until the mate aims.
engine::Entity& aimMarker(engine::Runtime& rt, engine::Entity& mate) {
    engine::Entity& marker = rt.create("AimCanvas", &mate);
    marker.transform().setLocalPosition({0.0f, 0.02f, 0.0f});
    const glm::vec4 fill{1.0f, 0.84f, 0.22f, 1.0f};
    const glm::vec4 rim{0.07f, 0.07f, 0.1f, 1.0f};
    constexpr float kFrom = 0.8f, kShaft = 1.5f, kHead = 0.55f;
    // A three-sided cylinder lying flat is a triangle; turned so a corner points ahead.
    constexpr float kPointAhead = -90.0f;
    arrowPiece(rt, marker, "ArrowRim", engine::MeshBuilder::box({0.34f, 0.01f, kShaft + 0.12f}),
               {0.0f, 0.0f, kFrom + kShaft * 0.5f}, rim);
    arrowPiece(rt, marker, "ArrowHeadRim", engine::MeshBuilder::cylinder(kHead + 0.12f, 0.01f, 3),
               {0.0f, 0.0f, kFrom + kShaft + kHead * 0.5f - 0.06f}, rim, kPointAhead);
    arrowPiece(rt, marker, "Arrow", engine::MeshBuilder::box({0.2f, 0.012f, kShaft}),
               {0.0f, 0.004f, kFrom + kShaft * 0.5f}, fill);
    arrowPiece(rt, marker, "ArrowHead", engine::MeshBuilder::cylinder(kHead, 0.012f, 3),
               {0.0f, 0.004f, kFrom + kShaft + kHead * 0.5f}, fill, kPointAhead);
    marker.setActive(false);
    return marker;
}

}  // namespace

engine::Entity* footSocketOf(engine::Entity& mate) { return mate.findChild("FootSocket"); }

engine::Entity& buildMate(engine::Runtime& runtime, engine::Entity& levelRoot, const MateLayout& layout, int index,
                          bool carrier, const LevelContext& context) {
    engine::Entity& mate = runtime.create("Mate" + std::to_string(index), &levelRoot);
    mate.transform().setPosition(layout.position);
    mate.transform().setEulerAngles({0.0f, layout.facing, 0.0f});
    mate.setTag("Player");
    mate.setLayer(layers::kMates);

    runtime.create("AimPivot", &mate);
    engine::Entity& cameraPivot = runtime.create("CameraPivot", &mate);
    cameraPivot.transform().setLocalPosition({0.0f, 1.6f, 0.0f});
    // What the aim camera looks at: ahead of the kicker, low enough for the tuned downward pitch,
    // and turned in a little from the camera's side so the kicker and his ball stand left of
    // the centre while the target straight ahead stays in the picture.
    const CameraTuning& view = context.tuning.camera;
    constexpr float kLookAhead = 10.0f;
    constexpr float kTurnInDegrees = 12.0f;
    runtime.create("LookPoint", &cameraPivot)
        .transform()
        .setLocalPosition({view.sideOffset - kLookAhead * std::tan(glm::radians(kTurnInDegrees)),
                           view.height - kLookAhead * std::tan(glm::radians(view.pitch)),
                           kLookAhead - view.distanceBehind});
    engine::Entity& foot = runtime.create("FootSocket", &mate);
    foot.transform().setLocalPosition({0.0f, 0.11f, 0.45f});
    engine::Entity& head = runtime.create("HeadSocket", &mate);
    head.transform().setLocalPosition({0.0f, 1.9f, 0.05f});

    auto& body = mate.add<engine::CapsuleCollider>(0.3f, 1.8f);
    // The starting carrier aims with the ball at his feet like any kicker, so his body collider is
    // off until 0.15 s after his kick; otherwise his own shot could touch him on its way out.
    if (carrier) body.setEnabled(false);
    body.setCenter({0.0f, 0.9f, 0.0f});

    SharedPaint kit;
    if (context.kitMaterial) kit = {{"shirt", context.kitMaterial}, {"socks", context.kitMaterial}};
    buildHumanoidBody(runtime, mate, kTeamKit, kit);

    auto& animator = mate.add<engine::Animator>(fieldPlayerAnimations());
    auto& wrapper = mate.add<AnimatorController>();
    wrapper.anim = &animator;

    auto& agent = mate.add<engine::NavAgent>();
    agent.setSpeed(6.0f);
    agent.setRadius(0.35f);
    agent.setAngularSpeed(360.0f);

    auto& player = mate.add<MatePlayer>();
    wireFieldPlayer(player, wrapper, agent, layout.distanceRange, context);
    player.playerTookPosition = carrier;
    player.isTracking = layout.isTracking;
    player.hasKey = layout.hasKey;
    player.opponent = engine::layerBit(layers::kDefenders);
    player.players = engine::layerBit(layers::kMates);
    player.ballPositionleg = &foot;
    player.ballPositionhead = &head;
    player.mycollider = &body;
    player.AimCanvas = &aimMarker(runtime, mate);
    player.emojiDilaugeScript = &buildEmojiBubble(runtime, mate);
    return mate;
}

}  // namespace velmora
