/*
 * Tracks an entity's sounds by their end times on the real-time clock and passes them to the audio
 * module when the runtime has one. Starting a sound stores its end time, asks the module for a
 * channel, queues the source for a later start if none came back, and journals the request. The
 * stored clip and channel then let volume changes and stops find the sound again. Disabling
 * silences the source, and destroying it gives back its track channel and its place in the queue.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"

namespace engine {

AudioModule* AudioSource::audio() const { return runtime().module<AudioModule>(); }

double AudioSource::now() const { return runtime().time().realTime; }

void AudioSource::journal(AudioJournalEntry::Kind kind, const AudioClip& played, float heardVolume,
                          bool looping) const {
    if (AudioModule* a = audio()) a->record({kind, now(), entity().name(), played.name(), heardVolume, looping});
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    applyVolume();
}

void AudioSource::setMute(bool muted) {
    muted_ = muted;
    applyVolume();
}

void AudioSource::applyVolume() {
    AudioModule* a = audio();
    if (!a) return;
    if (isPlaying()) a->setVoiceVolume(track_.channel, *track_.clip, heard(1.0f));
    // Finished one-shots may still be listed; the module skips those whose clip no longer sounds
    // on the channel.
    for (const Voice& v : oneShots_) a->setVoiceVolume(v.channel, *v.clip, heard(v.scale));
}

void AudioSource::play() {
    if (!clip || !isActiveAndEnabled()) return;
    AudioModule* a = audio();
    // The old sound must stop before track_ is overwritten, as its clip and channel are needed to
    // find it.
    if (isPlaying() && a) a->stopVoice(track_.channel, *track_.clip);
    // Once acquired, the channel is kept across plays until onDestroy.
    if (a && trackChannel_ < 0) trackChannel_ = a->acquireTrackChannel();
    // Copied so that changing `loop` later leaves the running track as it started.
    trackLoops_ = loop;
    // A 3 s clip started at 10.0 ends at 13.0.
    track_ = {clip, 1.0f, now() + clip->length(), -1};
    trackPlaying_ = true;
    if (a) track_.channel = a->startVoice(clip, heard(1.0f), trackLoops_, trackChannel_);
    if (a && track_.channel < 0) a->startWhenOpen(this);
    journal(AudioJournalEntry::Kind::Play, *clip, heard(1.0f), trackLoops_);
}

void AudioSource::stop() {
    if (!isPlaying()) {
        // A track that ran out by itself gets no Stop entry.
        trackPlaying_ = false;
        return;
    }
    if (AudioModule* a = audio()) a->stopVoice(track_.channel, *track_.clip);
    trackPlaying_ = false;
    journal(AudioJournalEntry::Kind::Stop, *track_.clip, 0.0f, trackLoops_);
}

bool AudioSource::isPlaying() const {
    if (!trackPlaying_) return false;
    return trackLoops_ || now() < track_.endsAt;
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    const double t = now();
    std::erase_if(oneShots_, [t](const Voice& v) { return v.endsAt <= t; });
    // A negative scale becomes 0, while one above 1 can lift a quiet source: volume 0.5 at scale
    // 1.5 is heard at 0.75.
    Voice v{std::move(oneShot), std::max(volumeScale, 0.0f), 0.0, -1};
    v.endsAt = t + v.clip->length();
    if (AudioModule* a = audio()) {
        v.channel = a->startVoice(v.clip, heard(v.scale), false, -1);
        if (v.channel < 0) a->startWhenOpen(this);
    }
    journal(AudioJournalEntry::Kind::OneShot, *v.clip, std::min(heard(v.scale), 1.0f), false);
    oneShots_.push_back(std::move(v));
}

int AudioSource::playingOneShots() const {
    const double t = now();
    return static_cast<int>(
        std::count_if(oneShots_.begin(), oneShots_.end(), [t](const Voice& v) { return v.endsAt > t; }));
}

void AudioSource::startOnDevice() {
    AudioModule* a = audio();
    if (!a) return;
    // A channel of -1 marks a sound that never reached the device; others are left alone so they
    // are not started twice.
    if (isPlaying() && track_.channel < 0) {
        if (trackChannel_ < 0) trackChannel_ = a->acquireTrackChannel();
        track_.channel = a->startVoice(track_.clip, heard(1.0f), trackLoops_, trackChannel_);
    }
    const double t = now();
    for (Voice& v : oneShots_)
        if (v.channel < 0 && v.endsAt > t) v.channel = a->startVoice(v.clip, heard(v.scale), false, -1);
}

void AudioSource::onStart() {
    if (playOnStart) play();
}

// The track's stop is journalled, while one-shots are cut without an entry.
void AudioSource::stopAll() {
    stop();
    if (AudioModule* a = audio())
        for (const Voice& v : oneShots_) a->stopVoice(v.channel, *v.clip);
    oneShots_.clear();
}

// A source that goes away takes its sound with it, one-shots included.
void AudioSource::onDisable() { stopAll(); }

void AudioSource::onDestroy() {
    if (AudioModule* a = audio()) {
        // The module's queue holds raw pointers, so this one must leave it before the source is
        // gone.
        a->forget(this);
        a->releaseTrackChannel(trackChannel_);
    }
    trackChannel_ = -1;
}

}  // namespace engine
