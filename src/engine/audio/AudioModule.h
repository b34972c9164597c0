#pragma once
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Module.h"

namespace engine {

class AudioClip;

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
    // Starts opening the device on a thread of its own (probing the sound drivers can take a
    // tenth of a second) while start-up goes on; the next openDevice() waits for it and reports
    // as if it had opened the device itself. Nothing else may touch the module until then, and
    // no other SDL subsystem may be started meanwhile (SDL's start-up is not thread-safe).
    void openDeviceInBackground();
    void closeDevice();
    bool deviceOpen() const { return device_ != nullptr; }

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

  private:
    struct Device;
    bool sounding(int channel, const AudioClip& clip) const;
    std::string tryOpen();  // why the device did not open; empty once it is open
    void finishBackgroundOpen();

    std::thread opening_;
    std::string openingError_;

    std::unique_ptr<Device> device_;
    std::vector<AudioJournalEntry> journal_;
};

}  // namespace engine
