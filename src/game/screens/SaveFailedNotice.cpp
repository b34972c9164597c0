/*
 * Polls the settings store until a write has failed, then reports it once and shows the panel
 * while the shown time is under five seconds. Both the flag and the time are static, so a new
 * component carries on where the last stopped.
 */
#include "game/screens/SaveFailedNotice.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"

namespace {
const engine::ProcessState::Registration kProcessState("SaveFailedNotice", &velmora::SaveFailedNotice::reset);
}  // namespace

namespace velmora {

void SaveFailedNotice::onFrame() {
    if (!told_) {
        if (!runtime().settings().writeFailed()) return;
        told_ = true;
        engine::Log::warning("Progress is not being saved: the settings store cannot be written");
        runtime().emit("saveFailedNotice");
    }
    engine::Entity* panel = noticePanel.get();
    if (!panel) return;
    const bool showing = shownFor_ < kShowSeconds;
    // Setting the panel only on a difference also hides a freshly loaded one whose time is already
    // used up.
    if (panel->activeSelf() != showing) panel->setActive(showing);
    if (showing) shownFor_ += runtime().time().realDelta;
}

}  // namespace velmora
