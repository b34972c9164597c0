/*
 * Holds game time at zero while the overlay is open, swaps the loading text for the OK text on a
 * real-time countdown, and restores the found time scale on OK.
 */
#include "services/engagement/IOSRateMenuSupportManager.h"

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"

namespace {

void setShown(const engine::Handle<engine::Entity>& object, bool shown) {
    if (engine::Entity* e = object.get()) e->setActive(shown);
}

}  // namespace

const engine::OpTable* IOSRateMenuSupportManager::operations() const {
    static const engine::OpTable table = engine::OpTable::of<IOSRateMenuSupportManager>({
        {"okButtonCLicked", &IOSRateMenuSupportManager::okButtonCLicked},
    });
    return &table;
}

void IOSRateMenuSupportManager::onStart() {
    foundTimeScale_ = runtime().time().timeScale;
    runtime().time().timeScale = 0.0;
    setShown(txt_Loading, true);
    setShown(txt_Ok, false);
}

void IOSRateMenuSupportManager::onFrame() {
    if (closed_) return;  // going at the end of this frame
    runtime().time().timeScale = 0.0;
    // Game time stands still, so the countdown uses real time: from 1.0 at 1.2 per second it
    // passes zero after about 0.83 s.
    if (timer >= 0.0f) timer -= 1.2f * static_cast<float>(runtime().time().realDelta);
    if (timer < 0.0f) {
        setShown(txt_Loading, false);
        setShown(txt_Ok, true);
    }
}

void IOSRateMenuSupportManager::okButtonCLicked() {
    // The time scale it found, as the rate dialog does.
    runtime().time().timeScale = foundTimeScale_;
    // Without this, a frame that runs before the removal would stop the restored time again.
    closed_ = true;
    runtime().destroy(entity());
}
