/*
 * Adds the match's sound, then the replay and the ball's spin, to the scene under construction.
 * Sound comes first and needs nothing from the level; the rest is skipped when there is no context
 * or it holds no ball. Components are linked as they are made, so each child speaker or camera has
 * to exist before the component that refers to it is filled in.
 */
#include "scenes/MatchExtras.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/replay/ReplayTarget.h"
#include "game/ball/BallController.h"
#include "game/cameras/BallRotator.h"
#include "game/cameras/ReplayController.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/SoundBank.h"
#include "scenes/ReplayCameras.h"

namespace velmora {

namespace {

engine::AudioSource& childSource(engine::Runtime& rt, engine::Entity& parent, const char* name) {
    return rt.create(name, &parent).add<engine::AudioSource>();
}

void buildAudio(engine::Runtime& rt) {
    engine::Entity& e = rt.create("AudioManager");
    e.add<engine::AudioSource>();  // the speaker: the manager takes its own source when it wakes
    // The crowd speaker gets no clip here, unlike the ambience below, which loops from the start.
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

void buildReplay(engine::Runtime& rt, engine::Entity& ball) {
    auto& replay = rt.create("ReplayController").add<ReplayController>();
    replay.ballfollower = buildReplayCameras(rt, ball);
    // The ball may already carry a target, so one is added only where it is missing.
    if (!ball.get<engine::ReplayTarget>()) ball.add<engine::ReplayTarget>();
}

}  // namespace

void buildMatchExtras(engine::Runtime& runtime, std::shared_ptr<LevelContext> context) {
    buildAudio(runtime);
    engine::Entity* ball = context ? context->ball.get() : nullptr;
    if (!ball) return;
    buildReplay(runtime, *ball);
    // The rotator takes its rb from the controller, so a ball without a controller gets the replay
    // but no rotator.
    if (BallController* controller = context->ballController.get()) ball->add<BallRotator>().rb = controller->rb;
}

}  // namespace velmora
