/*
 * Drives the runtime's replay recorder from ball and level events. A kick begins or resumes the
 * recording, a taken position pauses it, and a coroutine pauses it again shortly after the goal.
 * Once the level-complete panel is up, another coroutine ends the recording, starts looped
 * playback and raises a replay camera, and each loop notification moves the live priority on.
 * Failure and disabling share one path that drops the recording and its store.
 */
#include "game/cameras/ReplayController.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Runtime.h"
#include "engine/replay/ReplayModule.h"
#include "game/ball/BallController.h"
#include "game/screens/LevelCompleteScript.h"

namespace velmora {

void ReplayController::onEnable() {
    subscriptions().add(LevelCompleteScript::OnLevelCompletePanel, this, &ReplayController::LevelPassed);
    subscriptions().add(BallController::OntakingPosition, this, &ReplayController::TakePosition);
    subscriptions().add(BallController::kickEvent, this, &ReplayController::OnKick);
    subscriptions().add(BallController::Onfailed, this, &ReplayController::Failed);
    subscriptions().add(BallController::Onpassed, this, &ReplayController::OnHittingGoal);
}

void ReplayController::onDisable() { Failed(); }

engine::ReplayModule* ReplayController::recorder() const { return runtime().module<engine::ReplayModule>(); }

void ReplayController::OnKick(glm::vec3) {
    engine::ReplayModule* rec = recorder();
    if (!rec) return;
    // Resuming needs both: the flag says this component has begun a recording, and the recorder
    // must still hold it. Nothing in this class resets the flag, so the second test is what sends
    // a kick to a new recording after a disposal.
    if (recordingStarted && rec->hasRecording()) {
        rec->resumeRecording();
        return;
    }
    recordingStarted = true;
    rec->beginRecording();  // clears the store first
}

void ReplayController::TakePosition(engine::Transform&) {
    if (engine::ReplayModule* rec = recorder(); rec && rec->hasRecording()) rec->pauseRecording();
}

void ReplayController::OnHittingGoal() { startRoutine(pauseAfterGoal()); }

engine::Routine ReplayController::pauseAfterGoal() {
    co_await engine::waitSeconds(kAfterGoal);
    // The recorder is looked up after the wait, so no pointer to it is kept while the routine is
    // suspended.
    if (engine::ReplayModule* rec = recorder(); rec && rec->hasRecording()) rec->pauseRecording();
}

void ReplayController::LevelPassed() { startRoutine(playAfterPanel()); }

engine::Routine ReplayController::playAfterPanel() {
    co_await engine::waitSeconds(kAfterPanel);
    engine::ReplayModule* rec = recorder();
    if (!rec) co_return;
    // Ending the recording keeps what it holds for the playback.
    if (rec->hasRecording()) rec->disposeRecording();
    rec->playbackTimeScale = 1.0;
    // With nothing recorded there is nothing to cut to: the gameplay view stays.
    if (!rec->startPlayback(true, 1.0)) co_return;
    setPriority(cameraIndex, kLivePriority);
    // The recorder outlives the level: the subscription goes with this component's disable, so its
    // loop notification never calls into a finished level.
    subscriptions().addOnce(rec->looped, this, &ReplayController::OnPlayLooped);
}

void ReplayController::OnPlayLooped() {
    // An empty list would make the modulo below divide by zero.
    if (ballfollower.empty()) return;
    // The old camera is lowered before the new one is raised. With a single camera both indices
    // are 0, and the reverse order would leave it at the resting priority.
    setPriority(cameraIndex, kRestingPriority);
    cameraIndex = (cameraIndex + 1) % static_cast<int>(ballfollower.size());
    setPriority(cameraIndex, kLivePriority);
}

void ReplayController::Failed() {
    engine::ReplayModule* rec = recorder();
    if (!rec || !rec->hasRecording()) return;
    rec->disposeRecording();
    // Ending a recording keeps its data for playback; a failed level has no replay, so the store
    // goes too.
    rec->disposeStore();
}

void ReplayController::setPriority(int index, int priority) {
    // A bad index or a dead handle is skipped, so playback also runs with no replay camera to cut
    // to.
    if (index < 0 || index >= static_cast<int>(ballfollower.size())) return;
    if (engine::VirtualCamera* cam = ballfollower[static_cast<std::size_t>(index)].get()) cam->setPriority(priority);
}

}  // namespace velmora
