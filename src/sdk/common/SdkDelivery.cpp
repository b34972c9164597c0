#include "sdk/common/SdkDelivery.h"

#include "engine/core/Runtime.h"

namespace sdk {

namespace {

// Re-posts itself each frame until the answer falls due: the dispatcher holds everything that
// waits, so no timer object has to outlive a scene.
void post(engine::Runtime& rt, double due, std::weak_ptr<void> owner, std::function<void()> answer) {
    rt.dispatcher().post([&rt, due, owner = std::move(owner), answer = std::move(answer)]() mutable {
        if (owner.expired()) return;
        if (rt.time().realTime + 1e-9 < due) {
            post(rt, due, std::move(owner), std::move(answer));
            return;
        }
        answer();
    });
}

}  // namespace

void SdkDelivery::later(double realSeconds, std::weak_ptr<void> owner, std::function<void()> answer) {
    if (!engine::Runtime::hasCurrent()) return;
    engine::Runtime& rt = engine::Runtime::current();
    post(rt, rt.time().realTime + realSeconds, std::move(owner), std::move(answer));
}

}  // namespace sdk
