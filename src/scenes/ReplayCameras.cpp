#include "scenes/ReplayCameras.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "game/cameras/BallCameraController.h"
#include "scenes/level/PitchGeometry.h"

namespace velmora {

namespace {

constexpr int kRestPriority = 0;

struct ReplayView {
    const char* name;
    glm::vec3 offset;  // from the ball, in the world
    float fieldOfView;
};

// Side on from the +z touchline, high enough to see over the players; then from behind the
// ball, looking down the pitch at the goal.
constexpr ReplayView kViews[] = {
    {"ReplayCameraSide", {-5.0f, 11.0f, 10.0f}, 50.0f},
    {"ReplayCameraBehind", {-9.0f, 6.0f, 0.0f}, 55.0f},
};

// The result panel covers the middle of the screen while the replay runs, so the cameras aim
// above the ball and keep it this far below the centre of the picture, in the clear strip under
// the panel.
constexpr float kBallBelowCentreDegrees = 16.0f;

// The height above the ball to aim at from this offset for the ball to show that far down.
float aimHeight(const glm::vec3& offset) {
    const float across = glm::length(glm::vec2(offset.x, offset.z));
    const float down = std::atan2(offset.y, across) - glm::radians(kBallBelowCentreDegrees);
    return offset.y - across * std::tan(down);
}

// The stands begin 6 beyond the touchlines and 9 behind the goal line.
constexpr float kStandsClearance = 5.0f;

engine::VirtualCamera& replayCamera(engine::Runtime& rt, const ReplayView& view, engine::Entity& ball) {
    // The camera rides a rig of its own that follows the ball but stops where the camera would
    // reach the stands.
    engine::Entity& rig = rt.create(std::string(view.name) + "Rig");
    auto& riding = rig.add<BallCameraController>();
    riding.ballTrans = &ball;
    const float reachZ = pitch::kHalfWidth + kStandsClearance;
    riding.areaMin = {pitch::kBackLineX - view.offset.x, pitch::kCentreZ - reachZ - std::min(view.offset.z, 0.0f)};
    riding.areaMax = {pitch::kGoalLineX + 4.0f, pitch::kCentreZ + reachZ - std::max(view.offset.z, 0.0f)};

    auto& cam = rt.create(view.name).add<engine::VirtualCamera>();
    cam.setPriority(kRestPriority);
    cam.fieldOfView = view.fieldOfView;
    cam.cutTo = true;  // the replay cuts in, and cuts between its cameras on every loop
    cam.follow = &rig;
    cam.followSpace = engine::VirtualCamera::FollowSpace::World;
    cam.followOffset = view.offset;
    // Rigid, with no damping: the replay jumps the ball back to the first kick on every loop, and
    // a damped camera would spend the start of each loop catching up with it.
    cam.followDamping = 0.0f;
    engine::Entity& aim = rt.create(std::string(view.name) + "Aim", &rig);
    aim.transform().setLocalPosition({0.0f, aimHeight(view.offset), 0.0f});
    cam.lookAt = &aim;
    cam.lookAtDamping = 0.0f;
    return cam;
}

}  // namespace

std::vector<engine::Handle<engine::VirtualCamera>> buildReplayCameras(engine::Runtime& runtime, engine::Entity& ball) {
    std::vector<engine::Handle<engine::VirtualCamera>> cameras;
    for (const ReplayView& view : kViews) cameras.emplace_back(&replayCamera(runtime, view, ball));
    return cameras;
}

}  // namespace velmora
