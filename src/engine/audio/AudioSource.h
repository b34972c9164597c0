#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays clips for its entity: one track (play/stop, optionally looping, on a channel of its own)
// and any number of overlapping one-shots. Volume and mute apply at once to everything it is
// playing. Playing state is kept on the real-time clock, so it is the same with or without an
// output device.
class AudioSource : public Component {
  public:
    std::shared_ptr<const AudioClip> clip;  // the track
    bool loop = false;                      // read when the track starts
    bool playOnStart = false;

    float volume() const { return volume_; }
    void setVolume(float volume);  // clamped to 0..1
    bool muted() const { return muted_; }
    void setMute(bool muted);

    // Starts `clip` from its beginning (restarting it if it already plays).
    void play();
    void stop();             // the track only; one-shots finish on their own
    bool isPlaying() const;  // the track

    // Plays `oneShot` once over whatever else this source plays, at volume × volumeScale.
    void playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
    int playingOneShots() const;

    // The device has just opened: starts the track and the one-shots this source still plays,
    // at its volume now. Sounds asked for while it was opening start late instead of never.
    void startOnDevice();

    void onStart() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        float scale = 1.0f;
        double endsAt = 0.0;  // real seconds; ignored for a looping track
        int channel = -1;
    };

    AudioModule* audio() const;
    double now() const;
    float heard(float scale) const { return muted_ ? 0.0f : volume_ * scale; }
    void applyVolume();
    void journal(AudioJournalEntry::Kind kind, const AudioClip& played, float heardVolume, bool looping) const;
    void stopAll();

    float volume_ = 1.0f;
    bool muted_ = false;
    Voice track_;
    bool trackPlaying_ = false;
    bool trackLoops_ = false;
    int trackChannel_ = -1;  // reserved on the device for this source's track
    std::vector<Voice> oneShots_;
};

}  // namespace engine
