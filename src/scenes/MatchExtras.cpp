#include "scenes/MatchExtras.h"

#include "engine/audio/AudioSource.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Runtime.h"
#include "engine/replay/ReplayTarget.h"
#include "game/ball/BallController.h"
#include "game/cameras/BallRotator.h"
#include "game/cameras/ReplayController.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/SoundBank.h"

namespace velmora {

namespace {

engine::AudioSource& childSource(engine::Runtime& rt, engine::Entity& parent, const char* name) {
    return rt.create(name, &parent).add<engine::AudioSource>();
}

void buildAudio(engine::Runtime& rt) {
    engine::Entity& e = rt.create("AudioManager");
    e.add<engine::AudioSource>();  // the speaker: the manager takes its own source when it wakes
    auto& crowd = childSource(rt, e, "CrowdSpeaker");
    auto& ambience = childSource(rt, e, "Ambience");
    ambience.clip = SoundBank::clip("ambience");
    ambience.loop = true;
    ambience.playOnStart = true;

    auto& audio = e.add<AudioManager>();
    audio.crowedSpeaker = &crowd;
    audio.ambience = &ambience;
    audio.button = SoundBank::clip("click");
    audio.coinAdd = SoundBank::clip("coin");
    audio.coinHit = SoundBank::clip("coin");
    audio.kick = SoundBank::clip("kick");
    audio.failed = SoundBank::clip("fail");
    audio.passed = SoundBank::clip("goal");
    audio.crowedGoal = SoundBank::clip("cheer");
    audio.crowedFailed = SoundBank::clip("groan");
    audio.recieveBall = SoundBank::clip("reception");
    audio.groungHit = SoundBank::clip("groundHit");
}

// Replay cameras rest below every gameplay camera until the replay raises them.
constexpr int kReplayCameraRest = 0;

engine::VirtualCamera& replayCamera(engine::Runtime& rt, const char* name, engine::Entity& ball) {
    engine::Entity& e = rt.create(name);
    auto& cam = e.add<engine::VirtualCamera>();
    cam.setPriority(kReplayCameraRest);
    cam.lookAt = &ball;
    cam.lookAtDamping = 0.15f;
    cam.fieldOfView = 55.0f;
    return cam;
}

void buildReplay(engine::Runtime& rt, engine::Entity& ball) {
    // A low follow from the side of the flight, then a fixed view from beside the goal.
    auto& side = replayCamera(rt, "ReplayCameraSide", ball);
    side.follow = &ball;
    side.followSpace = engine::VirtualCamera::FollowSpace::World;
    side.followOffset = {-3.5f, 1.8f, 6.0f};
    side.followDamping = 0.35f;
    auto& goal = replayCamera(rt, "ReplayCameraGoal", ball);
    goal.transform().setPosition({4.0f, 2.6f, -16.0f});

    auto& replay = rt.create("ReplayController").add<ReplayController>();
    replay.ballfollower = {&side, &goal};
    if (!ball.get<engine::ReplayTarget>()) ball.add<engine::ReplayTarget>();
}

}  // namespace

void buildMatchExtras(engine::Runtime& runtime, std::shared_ptr<LevelContext> context) {
    buildAudio(runtime);
    engine::Entity* ball = context ? context->ball.get() : nullptr;
    if (!ball) return;
    buildReplay(runtime, *ball);
    if (BallController* controller = context->ballController.get()) ball->add<BallRotator>().rb = controller->rb;
}

}  // namespace velmora
