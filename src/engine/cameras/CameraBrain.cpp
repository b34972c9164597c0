/*
 * Turns the live virtual cameras into one view per late frame. onLateFrame() first updates the
 * poses of its own runtime's cameras, then picks one, and finally writes that pose, direct or
 * blended, through output(). A blend's start is read from the brain's own transform, so it has to
 * be captured before the new pose is written.
 */
#include "engine/cameras/CameraBrain.h"

#include <algorithm>

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace engine {

VirtualCamera* CameraBrain::activeCamera() const { return active_.get(); }

VirtualCamera* CameraBrain::pick() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : VirtualCamera::liveCameras()) {
        if (&c->runtime() != &runtime()) continue;
        // Live orders are unique, so a tie has one winner: at priority 10 each, order 5 beats
        // order 3.
        if (!best || c->priority() > best->priority() ||
            (c->priority() == best->priority() && c->liveOrder() > best->liveOrder()))
            best = c;
    }
    return best;
}

void CameraBrain::output(const glm::vec3& position, const glm::quat& rotation, float fov) {
    transform().setPosition(position);
    transform().setRotation(rotation);
    if (Camera* cam = entity().get<Camera>()) cam->fieldOfView = fov;
}

void CameraBrain::onLateFrame() {
    const Time& time = runtime().time();
    const double dt = useRealTime ? time.realDelta : time.delta;
    // Copy: a camera's update never changes liveness, but keep the walk independent of the registry.
    const std::vector<VirtualCamera*> live = VirtualCamera::liveCameras();
    // Cameras not on show move too, so a switch finds them already tracking their targets.
    for (VirtualCamera* c : live)
        if (&c->runtime() == &runtime()) c->updatePose(dt);

    VirtualCamera* best = pick();
    VirtualCamera* previous = active_.get();
    if (best != previous) {
        active_ = Handle<VirtualCamera>(best);
        // Blend from what is on screen now; the very first pick, a blend time of 0 or a camera
        // that asks for it cuts.
        blending_ = best && shown_ && blendTime > 0.0f && !best->cutTo;
        blendElapsed_ = 0.0;
        fromPosition_ = transform().position();
        fromRotation_ = transform().rotation();
        if (Camera* cam = entity().get<Camera>()) fromFov_ = cam->fieldOfView;
        activeCameraChanged.raise(best, previous);
        best = active_.get();  // a handler may have destroyed it
    }
    // The last pose stays on the entity and shown_ stays set, so a later camera can blend from it.
    if (!best) {
        blending_ = false;
        return;
    }
    shown_ = true;
    const Transform& target = best->transform();
    if (!blending_) {
        output(target.position(), target.rotation(), best->fieldOfView);
        return;
    }
    // Elapsed time grows after the output, so a blend opens on the old view: with blendTime 1 and
    // dt 0.25, t runs 0, 0.25, 0.5, 0.75, 1, and easing turns 0.25 into 0.156.
    const float t = static_cast<float>(std::clamp(blendElapsed_ / blendTime, 0.0, 1.0));
    const float e = blendCurve == BlendCurve::EaseInOut ? t * t * (3.0f - 2.0f * t) : t;
    output(glm::mix(fromPosition_, target.position(), e), glm::slerp(fromRotation_, target.rotation(), e),
           fromFov_ + (best->fieldOfView - fromFov_) * e);
    blendElapsed_ += dt;
    if (t >= 1.0f) blending_ = false;
}

}  // namespace engine
