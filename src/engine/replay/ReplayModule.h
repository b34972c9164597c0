#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Module.h"
#include "engine/replay/ReplayStore.h"

namespace engine {

class Runtime;

// Records the transforms and active flags of marked objects (ReplayTarget) into an in-memory
// store and plays them back onto the same objects.
//
// Recording takes a snapshot when it begins, then one every 1/snapshotRate seconds of scaled
// time at the end of the frame, and one at every pause and every resume. Time does not run while
// paused, so paused stretches are cut out: the snapshots of a pause and of the following resume
// share one time and playback cuts straight from one to the other.
//
// Disposing the recording ends it but keeps what it recorded for playback; disposing the store
// drops the data. Playback interpolates between snapshots in scaled time (at playbackTimeScale),
// drives the objects after the frame's updates, raises `looped` at each loop, and `stopPlayback`
// (or the end of a playback that does not loop) puts every object back as it was when playback
// began. Objects destroyed meanwhile are skipped quietly. Unloading a scene ends recording and
// playback and drops the store, whose objects were that scene's.
class ReplayModule : public Module {
  public:
    explicit ReplayModule(Runtime& runtime) : runtime_(runtime) {}

    double snapshotRate = 30.0;

    // Clears the store and starts recording every object marked in the loaded scenes (inactive
    // ones included), or the given objects.
    void beginRecording();
    void beginRecording(std::vector<Handle<Entity>> targets);
    void pauseRecording();
    void resumeRecording();
    bool isRecording() const { return recording_ == Recording::Live; }
    bool isPaused() const { return recording_ == Recording::Paused; }
    bool hasRecording() const { return recording_ == Recording::Live || recording_ == Recording::Paused; }
    bool isRecordingDisposed() const { return recording_ == Recording::Disposed; }
    void disposeRecording();
    void disposeStore();
    const ReplayStore& store() const { return store_; }

    // False (with a warning) when nothing was recorded. A live recording is paused first, so the
    // playback never records itself.
    bool startPlayback(bool looping, double timeScale = 1.0);
    void stopPlayback();
    bool isPlaying() const { return playing_; }
    double playbackTime() const { return playTime_; }
    double playbackTimeScale = 1.0;
    Event<> looped;
    Event<> playbackEnded;

    void onFrame(Runtime& runtime, double dt) override;
    void onLateFrame(Runtime& runtime, double dt) override;
    void onSceneUnloaded(Runtime& runtime) override;

  private:
    enum class Recording { None, Live, Paused, Disposed };
    void snapshot();
    void applyPlayback();

    Runtime& runtime_;
    ReplayStore store_;
    Recording recording_ = Recording::None;
    double recordTime_ = 0.0;
    double lastSnapshot_ = 0.0;
    std::uint64_t startedFrame_ = 0;  // the frame that began or resumed: its time came before the start

    bool playing_ = false;
    bool looping_ = false;
    double playTime_ = 0.0;
    std::vector<ReplayStore::ObjectState> live_;
    std::vector<std::size_t> applyOrder_;  // parents before children
};

}  // namespace engine
