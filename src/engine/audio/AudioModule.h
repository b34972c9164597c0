#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Module.h"

namespace engine {

class AudioClip;
class AudioSource;

// One line of the audio journal: what a source started or stopped, for tests and traces.
struct AudioJournalEntry {
    enum class Kind { Play, OneShot, Stop };
    Kind kind = Kind::Play;
    double time = 0.0;   // real seconds
    std::string source;  // the source's entity name
    std::string clip;
    float volume = 0.0f;  // what the listener hears: 0 when muted
    bool loop = false;
};

// The sound output. Without an open device (headless runs, tests, machines with no output) every
// source still keeps its playing state and the journal records what would have been heard; the
// mixer is only touched once openDevice() succeeded.
class AudioModule : public Module {
  public:
    // Tracks (looping music, ambience) each keep a channel of their own so one-shots never take
    // it; one-shots share the rest and overlap freely.
    static constexpr int kTrackChannels = 8;
    static constexpr int kMixChannels = 40;

    AudioModule();
    ~AudioModule() override;

    // Opens the default output through the mixer. On failure writes one warning and keeps going
    // silently; returns whether the device is open.
    bool openDevice();
    // Starts opening the device on a thread of its own (probing the sound drivers takes a tenth
    // of a second, more where there is no sound card) while the game goes on: the frame after
    // it is done takes the device over, logs what openDevice() would have, and starts what the
    // sources are playing by then (see AudioSource::startOnDevice). An openDevice() meanwhile
    // waits for it. No other SDL subsystem may be started until then (SDL's start-up is not
    // thread-safe).
    void openDeviceInBackground();
    // Whether a background open is still to be taken over.
    bool deviceOpening() const { return opening_.joinable(); }
    void closeDevice();
    bool deviceOpen() const { return device_ != nullptr; }

    // Takes the background open over once it is done.
    void onFrame(Runtime& runtime, double dt) override;

    const std::vector<AudioJournalEntry>& journal() const { return journal_; }
    void clearJournal() { journal_.clear(); }

    // --- for AudioSource ---
    void record(AudioJournalEntry entry) { journal_.push_back(std::move(entry)); }
    // Starts the clip on `channel` (-1: any free one-shot channel); returns the channel used, or
    // -1 when nothing reached a device.
    int startVoice(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop, int channel);
    // Both only act while `clip` still sounds on `channel` (the mixer reuses finished channels).
    void setVoiceVolume(int channel, const AudioClip& clip, float volume);
    void stopVoice(int channel, const AudioClip& clip);
    int acquireTrackChannel();  // -1 when there is no device or every track channel is taken
    void releaseTrackChannel(int channel);
    // A source that played while the device was opening, to be started once it is open; a
    // source forgets itself when it goes away.
    void startWhenOpen(AudioSource* source);
    void forget(AudioSource* source);

  private:
    struct Device;
    bool sounding(int channel, const AudioClip& clip) const;
    // Why the device did not open; empty once it is open in `into`.
    static std::string tryOpen(std::unique_ptr<Device>& into);
    // Joins the opening thread and takes its device; `startWaiting` then starts what played meanwhile.
    void finishBackgroundOpen(bool startWaiting);

    std::thread opening_;
    std::atomic<bool> opened_{false};  // the thread is done: joining will not wait
    std::unique_ptr<Device> openedDevice_;
    std::string openingError_;
    std::vector<AudioSource*> waiting_;

    std::unique_ptr<Device> device_;
    std::vector<AudioJournalEntry> journal_;
};

}  // namespace engine
