#include "scenes/CameraRigFactory.h"

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Runtime.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "game/cameras/AimSightFader.h"
#include "game/cameras/BallCameraController.h"
#include "game/cameras/CamerController.h"
#include "scenes/CelebrationFraming.h"
#include "scenes/LevelCameraHookup.h"
#include "scenes/level/PitchGeometry.h"

namespace velmora {

namespace {

constexpr int kAimCameras = 3;

engine::VirtualCamera& virtualCamera(engine::Runtime& rt, engine::Entity& parent, const std::string& name, float fov) {
    auto& cam = rt.create(name, &parent).add<engine::VirtualCamera>();
    cam.fieldOfView = fov;
    cam.setPriority(CamerController::kRestPriority);
    return cam;
}

}  // namespace

// A burst of paper over the goal mouth that keeps falling for a few seconds.
engine::Prefab confettiTemplate() {
    return engine::Prefab("Confetti", [](engine::Runtime& rt) -> engine::Entity& {
        engine::Entity& e = rt.create("Confetti");
        auto& p = e.add<engine::ParticleSystem>();
        p.playOnStart = true;
        p.looping = true;
        p.duration = 1.0f;
        p.rate = 120.0f;
        p.burst = 80;
        p.coneAngle = 60.0f;
        p.startRadius = 3.0f;
        p.lifetime = 3.0f;
        p.speed = 4.0f;
        p.gravity = {0.0f, -2.5f, 0.0f};
        p.drag = 0.8f;
        p.startColor = {1.0f, 0.85f, 0.2f, 1.0f};
        p.endColor = {0.2f, 0.6f, 1.0f, 0.0f};
        p.startSize = 0.12f;
        p.endSize = 0.08f;
        return e;
    });
}

namespace {

// Rides with the scorer, a fixed way off in the world so it does not swing round as he turns,
// and keeps him in the middle of the picture.
engine::Prefab celebrationCameraTemplate(float fov, engine::Handle<CelebrationFraming> framing) {
    return engine::Prefab("CelebrationCamera", [fov, framing](engine::Runtime& rt) -> engine::Entity& {
        engine::Entity& e = rt.create("CelebrationCamera");
        auto& cam = e.add<engine::VirtualCamera>();
        cam.fieldOfView = fov;
        if (CelebrationFraming* f = framing.get()) {
            cam.follow = f->scorerFocus;
            cam.followSpace = engine::VirtualCamera::FollowSpace::World;
            cam.followOffset = CelebrationFraming::kCameraOffset;
            cam.followDamping = 0.3f;
            cam.lookAt = f->scorerFocus;
            cam.lookAtDamping = 0.15f;
        }
        return e;
    });
}

}  // namespace

engine::Entity& buildCameraRig(engine::Runtime& runtime, std::shared_ptr<LevelContext> context) {
    const CameraTuning& tuning = context->tuning.camera;
    engine::Entity& camera = runtime.create("Main Camera");
    camera.setTag("MainCamera");
    auto& cam = camera.add<engine::Camera>();
    cam.fieldOfView = tuning.fieldOfView;
    cam.nearClip = 0.1f;
    cam.farClip = 400.0f;
    auto& brain = camera.add<engine::CameraBrain>();
    brain.blendTime = 0.8f;
    camera.transform().setPosition({-30.0f, 4.0f, pitch::kCentreZ});
    camera.transform().setEulerAngles({tuning.pitch, 90.0f, 0.0f});

    engine::Entity& rig = runtime.create("Cameras");
    rig.transform().setPosition({pitch::kGoalLineX - 8.0f, 0.0f, pitch::kCentreZ});
    rig.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    auto& director = rig.add<CamerController>();
    // Behind the kicker and a little to its right; each mate's look point sets the pitch.
    const glm::vec3 behind(tuning.sideOffset, tuning.height, -tuning.distanceBehind);
    for (int i = 0; i < kAimCameras; ++i) {
        auto& aim = virtualCamera(runtime, rig, "AimCamera" + std::to_string(i), tuning.fieldOfView);
        aim.followOffset = behind;
        director.virtualCameras.push_back(&aim);
    }
    // The level opens on the first aim camera (LevelCameraHookup puts it behind the first kicker).
    director.virtualCameras.front()->setPriority(CamerController::kLivePriority);

    engine::Entity& ballRig = runtime.create("BallCameraRig");
    auto& follower = virtualCamera(runtime, rig, "BallFollowCamera", tuning.fieldOfView);
    follower.follow = &ballRig;
    follower.lookAt = context->ball;
    // High enough that the kicker running after his pass stays below the ball in the picture.
    follower.followOffset = {0.0f, 5.0f, -7.0f};
    follower.followDamping = 0.15f;
    follower.lookAtDamping = 0.1f;
    director.ballFollowerCam = &follower;
    auto& riding = ballRig.add<BallCameraController>();
    riding.ballTrans = context->ball;
    riding.cam = &follower;
    // The stands begin 6 beyond the touchlines and 9 behind the goal line; the view stops 3
    // short of the touchlines and 4 past the goal line, with the camera behind and above.
    riding.areaMin = {pitch::kBackLineX, pitch::kCentreZ - pitch::kHalfWidth + 3.0f};
    riding.areaMax = {pitch::kGoalLineX + 4.0f, pitch::kCentreZ + pitch::kHalfWidth - 3.0f};

    director.confettiShower = confettiTemplate();
    auto& framing = rig.add<CelebrationFraming>();
    framing.cameras = &director;
    director.celeCam = celebrationCameraTemplate(tuning.fieldOfView, &framing);

    camera.add<AimSightFader>();

    auto& hookup = camera.add<LevelCameraHookup>();
    hookup.cameras = &director;
    hookup.ballRig = &riding;
    hookup.context = context;
    return camera;
}

}  // namespace velmora
