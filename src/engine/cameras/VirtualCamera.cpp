/*
 * Maintains a process-wide list of enabled cameras and moves them toward their follow and look-at
 * targets. Enabling adds a camera, stamps its order and arms a snap; the next updatePose() jumps
 * to the targets, and later ones ease in by the damping. The list holds raw pointers, so
 * onDisable() has to run before a camera is destroyed.
 */
#include "engine/cameras/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace engine {

namespace {

std::vector<VirtualCamera*>& registry() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

std::uint64_t nextOrder() {
    static std::uint64_t order = 0;
    return ++order;
}

// Share of the remaining distance covered in dt by exponential damping with time constant tau.
float approach(double dt, float tau) {
    if (tau <= 0.0f) return 1.0f;
    // With tau 0.5 and dt 0.5 this is about 0.63; two steps of 0.25 cover the same share.
    return static_cast<float>(1.0 - std::exp(-dt / tau));
}

}  // namespace

const std::vector<VirtualCamera*>& VirtualCamera::liveCameras() { return registry(); }

void VirtualCamera::setPriority(int priority) {
    // Only a raise renews the order; lowering or repeating a priority keeps the camera's place in
    // ties.
    if (priority > priority_) liveOrder_ = nextOrder();
    priority_ = priority;
}

void VirtualCamera::onEnable() {
    registry().push_back(this);
    liveOrder_ = nextOrder();
    snap_ = true;
}

void VirtualCamera::onDisable() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void VirtualCamera::updatePose(double dt) {
    const std::uint64_t frame = runtime().time().frame;
    if (frame == updatedFrame_ && !snap_) return;  // already moved this frame (by another brain)
    updatedFrame_ = frame;
    Transform& t = transform();
    if (Entity* target = follow.get()) {
        const Transform& tt = target->transform();
        const glm::vec3 desired = followSpace == FollowSpace::Target ? tt.position() + tt.rotation() * followOffset
                                                                     : tt.position() + followOffset;
        t.setPosition(snap_ ? desired : glm::mix(t.position(), desired, approach(dt, followDamping)));
    }
    // Runs after the follow step so the direction starts from the new position.
    if (Entity* target = lookAt.get()) {
        const glm::vec3 dir = target->transform().position() - t.position();
        // A target within about 1e-6 units gives no usable direction, so the rotation is kept.
        if (glm::dot(dir, dir) > 1e-12f) {
            const glm::quat desired = Transform::lookRotation(dir);
            t.setRotation(snap_ ? desired : glm::slerp(t.rotation(), desired, approach(dt, lookAtDamping)));
        }
    }
    snap_ = false;
}

}  // namespace engine
