/*
 * Runs recording and playback as two separate states over one ReplayStore. Late frames advance the
 * recording clock and append snapshots, while ordinary frames advance the playback clock and write
 * sampled states onto the objects. startPlayback fills live_ and applyOrder_ with indices matching
 * the store's target list, so playback is stopped before that list is replaced or cleared.
 */
#include "engine/replay/ReplayModule.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/replay/ReplayTarget.h"

namespace engine {

namespace {

// Counts ancestors: a root gives 0 and its grandchild 2. A null entity, as from a target that is
// gone, also gives 0.
int depthOf(const Entity* e) {
    int d = 0;
    for (; e && e->parent(); e = e->parent()) ++d;
    return d;
}

}  // namespace

void ReplayModule::beginRecording() {
    std::vector<Handle<Entity>> targets;
    for (const auto& e : runtime_.entities())
        if (!e->destroyRequested() && e->get<ReplayTarget>()) targets.emplace_back(e.get());
    beginRecording(std::move(targets));
}

void ReplayModule::beginRecording(std::vector<Handle<Entity>> targets) {
    if (playing_) stopPlayback();
    store_.setTargets(std::move(targets));
    recording_ = Recording::Live;
    recordTime_ = 0.0;
    startedFrame_ = runtime_.time().frame;
    snapshot();
}

void ReplayModule::pauseRecording() {
    if (recording_ != Recording::Live) return;
    snapshot();  // the pose at the moment of the pause ends this stretch
    recording_ = Recording::Paused;
}

void ReplayModule::resumeRecording() {
    if (recording_ != Recording::Paused) return;
    recording_ = Recording::Live;
    startedFrame_ = runtime_.time().frame;
    snapshot();
}

void ReplayModule::disposeRecording() {
    if (hasRecording()) recording_ = Recording::Disposed;
}

void ReplayModule::disposeStore() {
    if (playing_) stopPlayback();
    disposeRecording();
    store_.clear();
}

void ReplayModule::snapshot() {
    store_.record(recordTime_);
    lastSnapshot_ = recordTime_;
}

void ReplayModule::onLateFrame(Runtime& runtime, double dt) {
    if (recording_ != Recording::Live) return;
    // A recording begun or resumed during this frame starts from the state it found, not from
    // the frame's start.
    if (runtime.time().frame == startedFrame_) return;
    recordTime_ += dt;
    const double interval = snapshotRate > 0.0 ? 1.0 / snapshotRate : 0.0;
    // The small tolerance keeps rounding from delaying a due snapshot by a frame. At a rate of 30
    // and frames of 0.02 s, the interval of 0.033 s is first reached at 0.04 s, and the next wait
    // counts from there. A rate of 0 or less records on each frame.
    if (recordTime_ - lastSnapshot_ + 1e-9 >= interval) snapshot();
}

bool ReplayModule::startPlayback(bool looping, double timeScale) {
    if (store_.empty()) {
        Log::warning("Replay: nothing recorded to play back");
        return false;
    }
    if (playing_) stopPlayback();
    // Must come before the first applyPlayback: the pause takes a last snapshot, which has to hold
    // the live poses.
    pauseRecording();
    const auto& targets = store_.targets();
    live_.assign(targets.size(), ReplayStore::ObjectState{});
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (const Entity* e = targets[i].get()) live_[i] = ReplayStore::capture(*e);
    // World poses are written parents first, so a child's pose is not moved by its parent's afterwards.
    applyOrder_.resize(targets.size());
    std::iota(applyOrder_.begin(), applyOrder_.end(), std::size_t{0});
    std::vector<int> depth(targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) depth[i] = depthOf(targets[i].get());
    // Sorts indices, not targets, so live_ and the store keep their numbering. Depths {2, 0, 1}
    // give the order {1, 2, 0}.
    std::stable_sort(applyOrder_.begin(), applyOrder_.end(),
                     [&](std::size_t a, std::size_t b) { return depth[a] < depth[b]; });
    playing_ = true;
    looping_ = looping;
    playbackTimeScale = timeScale;
    playTime_ = 0.0;
    applyPlayback();
    return true;
}

void ReplayModule::stopPlayback() {
    if (!playing_) return;
    playing_ = false;
    const auto& targets = store_.targets();
    for (std::size_t i : applyOrder_)
        if (Entity* e = targets[i].get()) ReplayStore::apply(*e, live_[i]);
}

void ReplayModule::applyPlayback() {
    const auto& targets = store_.targets();
    for (std::size_t i : applyOrder_)
        if (Entity* e = targets[i].get()) ReplayStore::apply(*e, store_.sample(playTime_, i));
}

void ReplayModule::onFrame(Runtime&, double dt) {
    if (!playing_) return;
    playTime_ += dt * playbackTimeScale;
    const double duration = store_.duration();
    int loops = 0;
    if (playTime_ >= duration) {
        // A zero duration, as with a single snapshot, ends here even when looping, because
        // subtracting 0 below would never finish.
        if (!looping_ || duration <= 0.0) {
            playTime_ = duration;
            applyPlayback();
            // Restores the live states before the event is raised, so a handler sees playback
            // already stopped and may start another.
            stopPlayback();
            playbackEnded.raise();
            return;
        }
        // One long frame can cross several loops: with a duration of 2, a time of 4.5 becomes 0.5
        // and counts 2 loops.
        while (playTime_ >= duration) {
            playTime_ -= duration;
            ++loops;
        }
    }
    applyPlayback();
    // A handler may stop playback, which drops the remaining loop events.
    for (int i = 0; i < loops && playing_; ++i) looped.raise();
}

void ReplayModule::onSceneUnloaded(Runtime&) {
    if (playing_) stopPlayback();
    disposeRecording();
    store_.clear();
}

}  // namespace engine
